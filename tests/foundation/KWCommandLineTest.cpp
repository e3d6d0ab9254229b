/*
 * Looks up NAME=value parameters in a command line that all KWCommandLine objects of the process
 * share. A test sets a line or extends the process's own, then reads it, perhaps through another
 * object, and the fixture clears it afterwards.
 */
#include "foundation/KWCommandLine.h"

#include "support/ChildProcess.h"

#include <gtest/gtest.h>

namespace
{

class CommandLine : public testing::Test
{
protected:
    // The line is static, so without this it would still be there for the next test.
    ~CommandLine() override { m_line.ClearStaticCommandLine(); }

    KWCommandLine m_line;
};

TEST_F(CommandLine, FindsTheFirstValueThatFits)
{
    const struct
    {
        const char* line;
        const char* value;
    } cases[] = {
        {R"("C:\My Setup\a.exe" NAME=x)", "x"},
        {R"(  name == "a b=c"  )", "a b=c"},
        {R"("name"=quoted name=second)", "quoted"},
        {R"(name=TooLongToFit name=1234567)", "1234567"},
        {R"(name="")", ""},
        {R"(= = name=x)", nullptr},
        {R"(name=12345678)", nullptr},
        {R"(name names=x other=name)", nullptr},
        {R"(other="name=x" name=)", nullptr},
        {R"("open name=x)", nullptr},
        {R"(name="open)", nullptr},
    };
    for (const auto& [line, value] : cases)
    {
        SCOPED_TRACE(line);
        m_line.ClearStaticCommandLine();
        m_line.UseStaticCommandLine(line);
        char buffer[8] = "stale";
        // The result counts the terminator: "1234567" gives 8 and just fills the buffer. A longer
        // value is passed over for a later one that fits. With none, the result is 0 and the
        // buffer is emptied.
        EXPECT_EQ(m_line.GetStringParameter(buffer, sizeof buffer, "name"), value ? lstrlenA(value) + 1 : 0);
        EXPECT_STREQ(buffer, value ? value : "");
    }
}

TEST_F(CommandLine, WhatIsAddedWinsForEveryReader)
{
    m_line.UseStaticCommandLine("Install=1 Empty=\"\" Path=old");
    m_line.AddParameter("Install", -5L);
    m_line.AddParameter("Path", "C:\\Program Files\\A");

    KWCommandLine other;
    EXPECT_EQ(other.GetLongParameter("Install", 9), -5);
    EXPECT_EQ(other.GetLongParameter("Empty", 9), 0);
    EXPECT_EQ(other.GetLongParameter("Missing", 9), 9);
    // Without a buffer the call only tells the size needed: 18 characters and the terminator.
    EXPECT_EQ(other.GetStringParameter(nullptr, 0, "Path"), 19);
}

const ChildRole g_adder("add-parameters",
                        [](const ChildRole::Arguments&)
                        {
                            KWCommandLine line;
                            const long given = line.GetLongParameter("A", 0);
                            line.AddParameter("B", 20L);
                            const long extended =
                                line.GetLongParameter("A", 0) + line.GetLongParameter("B", 0);
                            // Clearing drops the added B=20, so the last read finds the 100 of the
                            // process's own line again. The sum is 1 + (1 + 20) + 100 = 122.
                            line.ClearStaticCommandLine();
                            return static_cast<int>(given + extended + line.GetLongParameter("B", 0));
                        });

TEST_F(CommandLine, ReadsAndExtendsTheLineOfTheProcess)
{
    EXPECT_EQ(g_adder.Start("A=1 B=100").Wait(), 1u + 21 + 100);
}

} // namespace
