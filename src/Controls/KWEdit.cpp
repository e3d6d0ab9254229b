#include "Controls/KWEdit.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace
{

constexpr UINT kControlA = 0x01;
constexpr int kSharpS = 0xDF;

constexpr bool IsIn(int character, std::initializer_list<std::pair<int, int>> ranges)
{
    return std::ranges::any_of(
        ranges, [&](const auto& range) { return range.first <= character && character <= range.second; });
}

constexpr int ToLower(int character)
{
    if (IsIn(character, {{0x41, 0x5A}, {0xC0, 0xD6}, {0xD8, 0xDE}}))
        return character + 0x20;
    if (character == 0x8A || character == 0x8C || character == 0x8E)
        return character + 0x10;
    return character == 0x9F ? 0xFF : character;
}

constexpr int ToUpper(int character)
{
    for (const int upper : {character - 0x20, character - 0x10, 0x9F})
    {
        if (ToLower(upper) == character)
            return upper;
    }
    return character;
}

constexpr bool IsUpper(int character)
{
    return ToLower(character) != character;
}

constexpr bool IsLower(int character)
{
    return ToUpper(character) != character;
}

constexpr bool IsAlpha(int character)
{
    return IsUpper(character) || IsLower(character) || character == kSharpS;
}

constexpr bool IsAlnum(int character)
{
    return IsAlpha(character) || IsIn(character, {{'0', '9'}});
}

constexpr bool IsPunct(int character)
{
    return !IsAlnum(character) &&
           IsIn(character, {{0x21, 0x7E}, {0x80, 0x80}, {0x82, 0x8B}, {0x91, 0x9B}, {0xA1, 0xFF}});
}

template <class T>
constexpr CKWEdit::CharacterTable<T> Tabulate(auto function)
{
    CKWEdit::CharacterTable<T> table{};
    for (std::size_t character = 0; character < table.size(); ++character)
        table[character] = function(character);
    return table;
}

// The part of the text from start to end in the case that follows its present one.
CString InNextCase(const CString& text, int start, int end)
{
    const auto at = [&](int index) { return static_cast<unsigned char>(text.GetAt(index)); };
    const auto startsWord = [&](int index) { return index == 0 || !CKWEdit::se_bIsalnum[at(index - 1)]; };

    bool upperStart = false;
    bool lowerStart = false;
    bool upperInside = false;
    for (int index = start; index < end; ++index)
    {
        (startsWord(index) ? upperStart : upperInside) |= CKWEdit::se_bIsupper[at(index)];
        lowerStart |= startsWord(index) && CKWEdit::se_bIslower[at(index)];
    }
    const bool toTitle = !upperStart && !upperInside;
    const bool toUpper = !toTitle && !lowerStart && !upperInside;

    CString converted;
    for (int index = start; index < end; ++index)
    {
        const bool upper = toUpper || (toTitle && startsWord(index));
        converted += static_cast<char>((upper ? CKWEdit::se_acToupper : CKWEdit::se_acTolower)[at(index)]);
    }
    return converted;
}

} // namespace

constinit const CKWEdit::CharacterTable<unsigned char> CKWEdit::se_acTolower =
    Tabulate<unsigned char>(ToLower);
constinit const CKWEdit::CharacterTable<unsigned char> CKWEdit::se_acToupper =
    Tabulate<unsigned char>(ToUpper);
constinit const CKWEdit::CharacterTable<bool> CKWEdit::se_bIsupper = Tabulate<bool>(IsUpper);
constinit const CKWEdit::CharacterTable<bool> CKWEdit::se_bIslower = Tabulate<bool>(IsLower);
constinit const CKWEdit::CharacterTable<bool> CKWEdit::se_bIsalpha = Tabulate<bool>(IsAlpha);
constinit const CKWEdit::CharacterTable<bool> CKWEdit::se_bIsalnum = Tabulate<bool>(IsAlnum);
constinit const CKWEdit::CharacterTable<bool> CKWEdit::se_bIspunct = Tabulate<bool>(IsPunct);

CKWEdit::CKWEdit() = default;
CKWEdit::~CKWEdit() = default;

void CKWEdit::SetContextItems(UINT items, CKWDialog* dialog)
{
    m_contextItems = items;
    m_dialog = dialog;
}

void CKWEdit::SetInsertDescriptorParms(int number, CString text1, CString text2, bool flag)
{
    m_descriptorNumber = number;
    m_descriptorText1 = std::move(text1);
    m_descriptorText2 = std::move(text2);
    m_descriptorFlag = flag;
}

void CKWEdit::InsertDescriptors() {}

CString CKWEdit::GetLocalized(CString key)
{
    return key;
}

void CKWEdit::InsertSpecialChar(const char* text)
{
    ReplaceSel(text, true);
}

void CKWEdit::ToggleCase()
{
    const CString text = GetWindowTextA();
    int start = 0;
    int end = 0;
    GetSel(start, end);
    end = std::min(end, text.GetLength());
    if (start >= end)
        return;
    ReplaceSel(InNextCase(text, start, end), true);
    SetSel(start, end);
}

void CKWEdit::MapMessages(MessageMap& map)
{
    map.On<WM_KEYDOWN>(&CKWEdit::OnKeyDown);
    map.On<WM_CHAR>(&CKWEdit::OnChar);
    map.On<WM_RBUTTONUP>(&CKWEdit::OnRButtonUp);
    CFlatBorderEdit::MapMessages(map);
}

void CKWEdit::OnKeyDown(UINT key, UINT, UINT)
{
    if (key == 'A' && GetKeyState(VK_CONTROL) < 0)
        ToggleCase();
    else
        Default();
}

void CKWEdit::OnChar(UINT character, UINT, UINT)
{
    // The character that follows Ctrl+A would select everything, or beep.
    if (character != kControlA)
        Default();
}

void CKWEdit::OnRButtonUp(UINT, CPoint) {}
