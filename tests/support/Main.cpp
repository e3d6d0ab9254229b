#include "support/ChildProcess.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>

namespace
{

// The filter that selects the tests written in one source file.
std::string FilterForFile(std::string_view file)
{
    const std::string ending = "/" + std::string(file);
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    std::string filter;
    for (int s = 0; s < all.total_test_suite_count(); ++s)
    {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t)
        {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (std::string_view(test.file()).ends_with(ending))
                filter += std::string(suite.name()) + "." + test.name() + ":";
        }
    }
    return filter;
}

} // namespace

// Besides GoogleTest's own options: "--file=NAME.cpp" runs the tests of one source file, and
// "--role=NAME" plays the second process of a test (see ChildProcess.h).
int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    testing::InitGoogleMock(&argc, argv);

    const std::string_view option = argc > 1 ? argv[1] : "";
    const std::string_view value = option.substr(option.find('=') + 1);
    if (option.starts_with("--role="))
        return ChildRole::Play(value, {argv + 2, argv + argc});
    if (option.starts_with("--file="))
        GTEST_FLAG_SET(filter, FilterForFile(value));

    const int result = RUN_ALL_TESTS();
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    if (all.test_to_run_count() == 0)
        return 1;
    // Tests that could not run here are no pass: CTest shows their file as skipped.
    return result == 0 && all.skipped_test_count() > 0 ? KW_SKIPPED_EXIT_CODE : result;
}
