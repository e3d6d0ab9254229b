#include "settings/ProtectedText.h"

#include "framework/Handle.h"

#include <windows.h>

#include <wincrypt.h>

#include <charconv>
#include <span>
#include <string_view>
#include <vector>

namespace
{

constexpr std::string_view kMarker = "\x7FProtected:";

DATA_BLOB AsBlob(std::vector<BYTE>& bytes)
{
    return {static_cast<DWORD>(bytes.size()), bytes.data()};
}

// Empty when the digits are malformed.
std::vector<BYTE> FromHex(std::string_view digits)
{
    std::vector<BYTE> bytes(digits.size() / 2);
    for (BYTE& byte : bytes)
    {
        const char* const pair = &digits.front();
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2)
            return {};
        digits.remove_prefix(2);
    }
    return bytes;
}

} // namespace

std::optional<CString> ProtectText(const CString& secret)
{
    std::vector<BYTE> bytes(secret.View().begin(), secret.View().end());
    DATA_BLOB plain = AsBlob(bytes);
    DATA_BLOB sealed = {};
    if (!CryptProtectData(&plain, L"", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &sealed))
        return std::nullopt;
    const LocalPtr<BYTE> owner(sealed.pbData);

    CString text(kMarker);
    for (const BYTE byte : std::span(sealed.pbData, sealed.cbData))
        text += Formatted("%02x", byte);
    return text;
}

bool IsProtectedText(const CString& text)
{
    return text.View().starts_with(kMarker);
}

CString UnprotectText(const CString& text)
{
    if (!IsProtectedText(text))
        return {};
    std::vector<BYTE> bytes = FromHex(text.View().substr(kMarker.size()));
    DATA_BLOB sealed = AsBlob(bytes);
    DATA_BLOB plain = {};
    if (bytes.empty() ||
        !CryptUnprotectData(&sealed, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &plain))
        return {};
    const LocalPtr<BYTE> owner(plain.pbData);
    return {reinterpret_cast<const char*>(plain.pbData), static_cast<int>(plain.cbData)};
}
