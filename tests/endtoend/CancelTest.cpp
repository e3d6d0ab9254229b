// The ways in which a first installation ends before it is complete.

#include "EndlessSource.h"
#include "SampleSetup.h"

#include "framework/ScopeGuard.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <string>

namespace
{

using Cancel = SampleSetup;

CString WindowsFolder()
{
    char folder[MAX_PATH] = "";
    GetWindowsDirectoryA(folder, sizeof folder);
    return CString(folder) + '\\';
}

TEST_F(Cancel, OnEachPageBeforeTheCopy)
{
    constexpr const char* kPages[] = {"Lizence", "Selector1bPage", "Drives", "Selector2Page"};
    for (std::size_t last = 0; last < std::size(kPages); ++last)
    {
        SCOPED_TRACE(kPages[last]);
        EXPECT_FALSE(Exists(m_program) || Exists(m_data));
        EXPECT_EQ(RegisteredFolder(), "");

        Start(kFromPlainFolders);
        for (std::size_t page = 0; page < last; ++page)
            ASSERT_TRUE(Leave(kPages[page]));
        ASSERT_TRUE(Leave(kPages[last], last == 0 ? "DoNotAccept" : "Cancel"));
        ASSERT_TRUE(Ends());
        ExpectNotInstalled();
    }
}

TEST_F(Cancel, ASetupDescriptionThatDoesNotDescribeTheProductEndsTheSetupAtOnce)
{
    constexpr const char* kDescription = "D:\\Setup\\Ambro.ini";
    const std::string intact = ReadWholeFile(kDescription);
    const ScopeGuard restore([&] { WriteWholeFile(kDescription, intact); });
    std::string otherProduct = intact;
    otherProduct.replace(otherProduct.find("_KWGallery_SetupInfo]"), 10, "_Other");
    std::mt19937 random(20000);
    std::string noise(20000, '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });

    // An empty text stands for a missing file, which has no backup either.
    for (const std::string& description : {noise, otherProduct, std::string()})
    {
        if (description.empty())
        {
            DeleteFileA(kDescription);
            DeleteFileA(CString(kDescription) + ".bak");
        }
        else
            WriteWholeFile(kDescription, description);
        Start(kFromArchive);
        ASSERT_TRUE(Answer(kDescription, kFirst));
        ASSERT_TRUE(Ends());
        ExpectNotInstalled();
        EXPECT_FALSE(Exists(m_program) || Exists(m_data));
        EXPECT_FALSE(Exists(WindowsFolder() + "Ambro.ini"));
        EXPECT_EQ(RegisteredFolder(), "");
    }
}

TEST_F(Cancel, StopInMidCopyRemovesWhatWasCopied)
{
    const EndlessSource source("D:\\Product\\KW.exe");
    ASSERT_TRUE(StartAndReachFolders(kFromPlainFolders));
    ASSERT_TRUE(BeginCopy());
    ASSERT_TRUE(source.WaitUntilItIsCopiedTo(m_program));

    EXPECT_TRUE(Exists(m_program + "PlugIns\\KWPictures.dll"));
    ASSERT_TRUE(Leave("CopyFiles", "Stop"));
    ASSERT_TRUE(Answer("Do you want to end it", kFirst));
    ASSERT_TRUE(Ends());

    ExpectNotInstalled();
    EXPECT_FALSE(Exists(m_program + "PlugIns"));
}

TEST_F(Cancel, AFailedDatabaseTestEndsTheSetup)
{
    constexpr const char* kCatalogClass = "CLSID\\{00000602-0000-0010-8000-00AA006D2EA4}";
    ASSERT_EQ(RegDeleteTreeA(HKEY_CLASSES_ROOT, kCatalogClass), ERROR_SUCCESS);

    Start(kFromArchive);
    ASSERT_TRUE(Leave("Lizence"));
    ASSERT_TRUE(Answer("The database components of Windows do not work", kFirst));
    ASSERT_TRUE(Ends());

    ExpectNotInstalled();
    EXPECT_FALSE(Exists(m_program) || Exists(m_data));
    EXPECT_EQ(RegisteredFolder(), "");
}

} // namespace
