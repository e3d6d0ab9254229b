/*
 * Tests how a browser walks a network, against a small invented one instead of the real one. A
 * constant table holds the resources, and three functions of the fixture open, read and close
 * enumerations over it. They reach EnumShares and the browser bundled as one NetworkCalls value.
 * An opened enumeration stays in the fixture's list until it is closed, so a forgotten handle
 * shows up at the end of a test. The tests judge the browser by the rows and the diary that a
 * RecordingOwner keeps.
 */
#include "gallery/browser/Network.h"

#include "RecordingOwner.h"

#include <list>

namespace
{

struct Resource
{
    const char* parent;
    const char* name;
    DWORD displayType;
    DWORD type = RESOURCETYPE_DISK;
};

// Closed and \\ATTIC are nobody's parent, so opening them fails. \\STUDIO holds the awkward cases:
// a printer, a share whose server name only begins alike, and one that spells the server in small
// letters.
constexpr Resource kResources[] = {
    {"", "Provider", RESOURCEDISPLAYTYPE_NETWORK},
    {"Provider", "Closed", RESOURCEDISPLAYTYPE_DOMAIN},
    {"Provider", "Home", RESOURCEDISPLAYTYPE_DOMAIN},
    {"Home", R"(\\ATTIC)", RESOURCEDISPLAYTYPE_SERVER},
    {"Home", R"(\\MY DEN)", RESOURCEDISPLAYTYPE_SERVER},
    {"Home", R"(\\STUDIO)", RESOURCEDISPLAYTYPE_SERVER},
    {R"(\\STUDIO)", R"(\\STUDIO\Photos)", RESOURCEDISPLAYTYPE_SHARE},
    {R"(\\STUDIO)", R"(\\STUDIO\Laser)", RESOURCEDISPLAYTYPE_SHARE, RESOURCETYPE_PRINT},
    {R"(\\STUDIO)", R"(\\STUDIO2\Stray)", RESOURCEDISPLAYTYPE_SHARE},
    {R"(\\STUDIO)", R"(\\studio\Old Films)", RESOURCEDISPLAYTYPE_SHARE},
};

// Hands out two entries at a time. A container without entries cannot be opened.
class MadeUpNetwork : public testing::Test
{
protected:
    using Pending = std::list<Resource>;

    // This runs while the browser still exists, so handles must be closed by the end of the test
    // body. Leaving them to the browser's destructor would be too late.
    ~MadeUpNetwork() override { EXPECT_EQ(m_open.size(), 0u); }

    DWORD Open(const NETRESOURCEA* from, HANDLE* handle)
    {
        Pending entries;
        std::ranges::copy_if(kResources, std::back_inserter(entries),
                             [&](const Resource& each)
                             { return CString(from ? from->lpRemoteName : "") == each.parent; });
        if (entries.empty())
            return ERROR_ACCESS_DENIED;
        *handle = &m_open.emplace_back(entries);
        // A std::list never moves its elements, so this address stays a valid handle while other
        // enumerations are opened and closed.
        return NO_ERROR;
    }

    // Takes entries off the front of the opened list, so the next call goes on where this one
    // stopped. For the four entries of \\STUDIO the counts are 2, 2 and 0, the last with
    // ERROR_NO_MORE_ITEMS.
    static DWORD Next(HANDLE handle, DWORD* count, void* buffer, DWORD*)
    {
        Pending& entries = *static_cast<Pending*>(handle);
        for (*count = 0; *count < 2 && !entries.empty(); entries.pop_front())
        {
            const Resource& each = entries.front();
            NETRESOURCEA& entry = static_cast<NETRESOURCEA*>(buffer)[(*count)++] = {};
            entry.dwType = each.type;
            entry.dwDisplayType = each.displayType;
            entry.dwUsage = RESOURCEUSAGE_CONTAINER;
            // The name points into the constant table, so it stays valid after the entry is popped
            // and the handle closed.
            entry.lpRemoteName = const_cast<char*>(each.name);
        }
        return *count > 0 ? NO_ERROR : ERROR_NO_MORE_ITEMS;
    }

    DWORD Close(HANDLE handle)
    {
        // Compares addresses, not contents. A handle that is unknown or already closed removes
        // nothing and fails the test.
        EXPECT_EQ(m_open.remove_if([&](const Pending& each) { return &each == handle; }), 1u);
        return NO_ERROR;
    }

    const Texts servers{R"(\\ATTIC)", R"(\\MY DEN)", R"(\\STUDIO)"};
    const Texts shares{"Photos", "Old Films"};
    // The lambdas use m_open, which is constructed after the browser. They may therefore be called
    // only once the fixture is complete, not from the browser's constructor.
    NetworkCalls calls{[this](DWORD, DWORD, DWORD, NETRESOURCEA* from, HANDLE* handle)
                       { return Open(from, handle); },
                       Next, [this](HANDLE handle) { return Close(handle); }};
    RecordingOwner owner;
    FileBrowse browser{&owner, calls};

private:
    std::list<Pending> m_open;
};

TEST_F(MadeUpNetwork, FindsAServersSharesByItsExactName)
{
    Texts found;
    EnumShares(calls, found, R"(\\studio)");
    EXPECT_EQ(found, Texts{});
    EXPECT_EQ(EnumShares(calls, found, R"(\\STUDIO)"), DWORD{NO_ERROR});
    // The printer is dropped, but the stray share stays: EnumShares passes on names without
    // comparing their server. The browser's own listing, in the next test, leaves it out.
    EXPECT_EQ(found, (Texts{R"(\\STUDIO\Photos)", R"(\\STUDIO2\Stray)", R"(\\studio\Old Films)"}));
}

TEST_F(MadeUpNetwork, IsWalkedDownToAShareAndBack)
{
    browser.ChDir("Network", kNetworkRootKey);
    browser.ChDir(".");
    EXPECT_EQ(owner.FolderTexts(), servers);
    browser.ChDir(R"(\\STUDIO)", owner.Folder("STUDIO").key);
    browser.ChDir(".");
    EXPECT_EQ(owner.FolderTexts(), shares);
    EXPECT_EQ(owner.Folder("Photos").key, kShareKey);
    EXPECT_FALSE(browser.CanCreateFolder());

    browser.SetPath(R"(\\STUDIO\Photos)", false);
    EXPECT_TRUE(browser.CanCreateFolder());
    EXPECT_TRUE(browser.IsBelowRoot(R"(\\STUDIO\Photos\X)"));
    browser.ChDir("..");
    EXPECT_EQ(owner.FolderTexts(), shares);
    // Going up lists the parent again and then selects the row of the folder just left.
    EXPECT_EQ(owner.TakeDiary().back(), "select Photos");
    browser.ChDir("..");
    EXPECT_EQ(owner.FolderTexts(), servers);
    EXPECT_EQ(owner.TakeDiary().back(), R"(select \\STUDIO)");
    browser.ChDir("..");
    EXPECT_EQ(browser.GetPath(), "?");
}

TEST_F(MadeUpNetwork, APathLeadsAsFarAsItCanBeFollowed)
{
    browser.SetPath("c:\\windows", false);
    // \\ATTIC cannot be opened, so the call fails and the old path must survive.
    EXPECT_FALSE(browser.GoToFileSystemPath(R"(\\ATTIC\Boxes)"));
    EXPECT_EQ(browser.GetPath(), "c:\\windows");

    // \\STUDIO opens but has no share Gone, so the walk ends at the server and still counts as a
    // success.
    EXPECT_TRUE(browser.GoToFileSystemPath(R"(\\STUDIO\Gone\Deeper)"));
    EXPECT_EQ(browser.GetPath(), R"(\\STUDIO)");
    EXPECT_EQ(owner.FolderTexts(), shares);
    browser.ChDir("..");
    EXPECT_EQ(owner.FolderTexts(), servers);

    browser.ChDir(R"(\\ATTIC)", kServerKey);
    EXPECT_EQ(browser.GetPath(), R"(\\ATTIC)");
    EXPECT_EQ(owner.FolderTexts(), Texts{});
}

TEST_F(MadeUpNetwork, AnExplorerListsALevelWhenItIsOpenedTheSecondTime)
{
    owner.explorer = true;
    browser.ChDir("Network", kNetworkRootKey);
    // The first call for a level only clears the file rows; the folder rows come with the second
    // call for the same level.
    EXPECT_EQ(owner.TakeDiary(), (Texts{"clear files", "changed all"}));
    browser.ChDir("Network", kNetworkRootKey);
    browser.ChDir(R"(\\STUDIO)", kServerKey);
    EXPECT_EQ(owner.FolderTexts(), servers);
    browser.ChDir(R"(\\STUDIO)", kServerKey);
    EXPECT_EQ(owner.FolderTexts(), shares);

    owner.TakeDiary();
    browser.ChDir("..");
    EXPECT_EQ(owner.FolderTexts(), servers);
    EXPECT_EQ(owner.TakeDiary(), (Texts{"clear all", "changed all"}));
    browser.ChDir("..");
    EXPECT_EQ(browser.GetPath(), "Network");
}

} // namespace
