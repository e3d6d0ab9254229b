/*
 * Checks formatting that fits each argument to its placeholder, and gives back the format itself
 * where the two don't match.
 */
#include "foundation/CheckedFormat.h"

#include "engine/BtString.h"
#include "support/Files.h"

#include <gtest/gtest.h>

namespace
{

static_assert(formatting::Takes<int, CString>("%d%% %s") && !formatting::Takes<int, int>("%d") &&
              !formatting::Takes<int>("%s"));

TEST(CheckedFormat, PrintsAsPrintfDoes)
{
    EXPECT_EQ(FormatChecked("%-4s|%.2s|%s|%s", CString("a"), BtString("bcd"), std::string("e"), "f"),
              "a   |bc|e|f");
    // On Windows a long has 32 bits, so -1L prints eight digits, and 0xFFFFFFFF under %d reads as
    // -1.
    EXPECT_EQ(FormatChecked("%03d%% %lx %d %c", 7, -1L, 0xFFFFFFFFu, 'k'), "007% ffffffff -1 k");
    EXPECT_EQ(FormatChecked("%d %I64u %.1f", 1LL << 40, 5, 2.54f), "1099511627776 5 2.5");
    // A null text prints as nothing, and surplus arguments are ignored.
    EXPECT_EQ(FormatChecked("<%s>", static_cast<const char*>(nullptr)), "<>");
    EXPECT_EQ(FormatChecked("KEY_100%%", 1, "left over"), "KEY_100%");
}

TEST(CheckedFormat, ShowsAFormatThatDoesNotFit)
{
    for (const char* format :
         {"%s", "%f", "%d %d", "%d %s %s", "%n", "%*d", "%2$s", "%d %S", "%999999999d", "50 %"})
        EXPECT_EQ(FormatChecked(format, 1, "text"), format);
}

} // namespace
