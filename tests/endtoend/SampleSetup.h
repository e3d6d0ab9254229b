#pragma once

#include "support/DataAccess.h"
#include "support/Files.h"
#include "support/WizardDriver.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>
#include <string>

// The sample medium's setup as a second process, on the prefix's real disk and registry. A test
// begins on a computer that has the database components and has never seen the product.
class SampleSetup : public testing::Test
{
protected:
    using Result = testing::AssertionResult;
    using Names = std::set<std::string>;

    static constexpr const char* kFromArchive = "ResourceFile=D:\\Setup\\";
    static constexpr const char* kFromPlainFolders = "";

    static constexpr const char* kCompanyKey = "Software\\Branthe";
    static constexpr const char* kHandOverKey = "Software\\Branthe\\Lorvex - Setup";
    static constexpr const char* kGalleryKey = "Software\\Branthe\\Kestwyn Gallery";

    static constexpr const char* kSameVersionQuestion = "Version 3.0.0.0 is already installed";
    static constexpr const char* kOtherFolderQuestion = "If you choose another program folder";

    // The buttons of a message box.
    static constexpr std::size_t kFirst = 0;
    static constexpr std::size_t kSecond = 1;

    ~SampleSetup() override;

    // The steps of a user. One that waits fails at once when the setup shows a message instead, or ends.
    void Start(const char* parameters);
    Result Reach(const char* page) const;
    Result Leave(const char* page, const char* button = "Ok") const;
    Result Answer(const char* partOfText, std::size_t button) const;
    Result Ends() const;

    // Starts the setup and takes the defaults up to the folders page.
    Result StartAndReachFolders(const char* parameters);
    // Types m_program and m_data.
    Result EnterFolders() const;
    // Takes the defaults of the folders page and the contents page.
    Result BeginCopy() const
    {
        return Leave("Drives") ? Leave("Selector2Page") : Describe("no folders page");
    }
    // Closes the finish page.
    Result Finish() const;
    Result InstallWithDefaults(const char* parameters);

    // The files, the settings, the shortcuts and the registry are those of a whole installation in
    // m_program and m_data, and its uninstall list names them.
    void ExpectInstalled() const;
    // Nothing of the product is in m_program, and Windows does not know of it.
    void ExpectNotInstalled() const;

    // The files in m_program whose content is not that of m_files, or that are none of them. Those that
    // the setup writes itself do not count.
    Names FindStrangeFiles() const;
    Names ReadUninstallList() const;
    CString ReadSetting(const char* section, const char* key) const;
    static CString RegisteredFolder();

    InstalledDataAccess m_dataAccess;
    std::optional<WizardDriver> m_wizard;

    // What is to be installed; at first what the setup proposes.
    CString m_program = "C:\\Program Files\\Kestwyn Netra\\";
    CString m_data = "C:\\Kestwyn3\\";
    FileTree m_files = ReadProductFiles();
    Names m_pictures = {"Dawn.jpg", "Dusk.jpg", "Embers.jpg", "Noon.jpg"};
    bool m_hasDesktopShortcut = true;

private:
    static FileTree ReadProductFiles();

    // A failure that says what the setup shows instead.
    Result Describe(const char* problem) const;
    void ExpectShortcuts() const;
    void ExpectRegistered() const;
};
