// Takes any bytes for Rich Text Format, and reads and lays them out: lines or a CRTFError result.

#include "Require.h"
#include "rtf/RtfLayout.h"
#include "rtf/reader/RtfError.h"

#include <memory>
#include <string>

namespace
{

// Every character is as wide, and every line as high, as the font has points.
class SquareTypesetter final : public RtfTypesetter
{
public:
    int SelectFont(const std::string&, int, int points, RtfFontStyle, bool) override
    {
        Require(points > 0, "a font has a size");
        return m_points = points;
    }
    int GetLineHeight() override { return m_points; }
    int GetTextWidth(std::string_view text) override { return static_cast<int>(text.size()) * m_points; }

private:
    int m_points = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SquareTypesetter typesetter;
    try
    {
        LayOutRtf(text, {.width = 400, .height = 250, .pixelsPerInch = 96}, typesetter);
    }
    catch (CRTFError* caught)
    {
        const std::unique_ptr<CRTFError> error(caught);
        Require(*error->GetText() != '\0', "an error says what is wrong");
    }
    return 0;
}
