#include "setup/archive/KWArc.h"

#include "framework/Handle.h"
#include "setup/archive/EntryName.h"
#include "support/ArchiveParts.h"
#include "support/Files.h"

#include <gmock/gmock.h>

#include <map>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

std::vector<std::string> Search(KWArc& archive, const char* prefix)
{
    std::vector<std::string> names;
    for (const char* name = archive.FindFirst(prefix); name; name = archive.FindNext())
        names.push_back(name);
    return names;
}

std::string Content(KWArc& archive, const char* name)
{
    InStream* const stream = archive.Extract(name);
    if (!stream)
        return "(missing)";
    std::string content(100, '\0');
    return content.erase(stream->Read(content.data(), content.size()));
}

class Archive : public testing::Test
{
protected:
    KWArc Open(const char* partNames) { return KWArc(m_folder.Path().GetString(), partNames); }

    TempFolder m_folder;
};

TEST_F(Archive, ReadsThePartFormatByteForByte)
{
    const char part[] =
        "\x0F\0\0\0"
        "\x78\x9C\x4B\x4C\x4A\x06\x00\x02\x4D\x01\x27"
        "\x01\0\0\0"
        "\x01n\x04\0\0\0\x0B\0\0\0\x03\0\0\0\x01\0\0\0\x02\0\0\0\x03\x02\x01\x80";
    WriteWholeFile(m_folder.Path("P.kwa"), {part, sizeof part - 1});
    KWArc archive = Open("P");

    std::uint32_t size = 0, created = 0, modified = 0, accessed = 0;
    EXPECT_STREQ(archive.FindFirst("", &size, &created, &modified, &accessed), "n");
    EXPECT_THAT((std::array{size, created, modified, accessed}), ElementsAre(3, 1, 2, 0x80010203));
    EXPECT_EQ(Content(archive, "n"), "abc");
}

TEST_F(Archive, SearchesByPrefixAndExtractsByWholeNameAcrossParts)
{
    const std::string longest(127, 'x');
    WriteWholeFile(m_folder.Path("Base.kwa"), MakePart({{"Readme.txt.bak", "old"},
                                                        {"Data\\b.txt", "base"},
                                                        {"Data\\Sub\\c.txt", "c"},
                                                        {"Readme.txt", "new"}}));
    WriteWholeFile(m_folder.Path("Extra.kwa"),
                   MakePart({{"DATA\\B.TXT", "hidden"}, {"data\\a.txt", "a"}, {longest, "long"}}));
    KWArc archive = Open("Base,,Missing,Extra");
    EXPECT_FALSE(archive.GetDamage());

    for (const char* folder : {"Data\\", ".\\DATA\\", "..\\Data\\", ".\\..\\Data\\"})
        EXPECT_THAT(Search(archive, folder), ElementsAre("Data\\b.txt", "data\\a.txt")) << folder;
    EXPECT_THAT(Search(archive, "readme.txt"), ElementsAre("Readme.txt.bak", "Readme.txt"));
    EXPECT_THAT(Search(archive, "Data"), IsEmpty());
    EXPECT_EQ(archive.FindNext(), nullptr);

    EXPECT_EQ(Content(archive, "readme.TXT"), "new");
    EXPECT_EQ(Content(archive, "Readme"), "(missing)");
    EXPECT_EQ(Content(archive, ".\\Data\\b.txt"), "base");
    EXPECT_EQ(Content(archive, longest.c_str()), "long");
}

TEST_F(Archive, ADamagedPartIsNamedAndAddsNothing)
{
    const std::string good = MakePart({{"first", "1"}, {"second", "2"}});
    const std::uint32_t directory = NumberAt(good, 0);
    const auto withField = [&](RecordField field, std::uint32_t number)
    { return WithNumber(good, OffsetOf(good, "second", field), number); };
    const auto withNameByte = [&](int position, char byte)
    {
        std::string part = good + std::string(200, '\0');
        part[part.rfind("second") + position] = byte;
        return part;
    };

    std::map<std::string, std::string> parts = {
        {"only zeros", std::string(100, '\0')},
        {"directory beyond the end", WithNumber(good, 0, good.size() + 1)},
        {"directory offset wraps", WithNumber(good, 0, 0xFFFFFFFE)},
        {"one record too many", WithNumber(good, directory, 3)},
        {"absurd count", WithNumber(good, directory, 0xFFFFFFFF)},
        {"data beyond the end", withField(RecordField::DataOffset, good.size())},
        {"data offset wraps", withField(RecordField::DataOffset, 0xFFFFFFFF)},
        {"data length wraps", withField(RecordField::CompressedSize, 0xFFFFFFFF)},
        {"empty name",
         MakePart({{"x", ""}}).substr(0, 12) + std::string("\1\0\0\0", 4) + std::string(25, '\0')},
        {"name too long", MakePart({{"x", ""}}).substr(0, 12) + std::string("\1\0\0\0\x80", 5) +
                              std::string(128, 'x') + std::string(24, '\0')},
        {"zero in a name", withNameByte(2, '\0')},
    };
    for (std::size_t length = 0; length < good.size(); ++length)
        parts["cut at " + std::to_string(length)] = good.substr(0, length);

    for (const auto& [fault, part] : parts)
    {
        WriteWholeFile(m_folder.Path("Bad.kwa"), part);
        KWArc archive = Open("Bad");
        ASSERT_TRUE(archive.GetDamage()) << fault;
        EXPECT_EQ(archive.GetDamage()->part, m_folder.Path("Bad.kwa"));
        EXPECT_THAT(Search(archive, ""), IsEmpty()) << fault;
    }
}

TEST_F(Archive, APartThatCannotBeOpenedIsNotTakenForMissing)
{
    WriteWholeFile(m_folder.Path("P.kwa"), MakePart({{"a", "a"}}));
    const UniqueHandle lock(
        CreateFileA(m_folder.Path("P.kwa"), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    const KWArc archive = Open("P");
    ASSERT_TRUE(archive.GetDamage());
    EXPECT_EQ(archive.GetDamage()->error, DWORD{ERROR_SHARING_VIOLATION});
}

TEST_F(Archive, ThePackersPartIsReadAsAFileAndAsAResource)
{
    const UniqueModule module(LoadLibraryExA(TestProgramPath(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    KWArc resources(module.Get(), "Missing,Packed");
    KWArc files(BesideTestProgram("").GetString(), "Packed");
    for (KWArc* archive : {&resources, &files})
    {
        EXPECT_FALSE(archive->GetDamage());
        EXPECT_EQ(Content(*archive, "Readme.txt"), "Hello");
        EXPECT_EQ(Content(*archive, "daten\\übung.txt"), "Gr\xC3\xBC\xC3\x9F\x65");
    }

    const KWArc broken(module.Get(), "Packed,Broken");
    ASSERT_TRUE(broken.GetDamage());
    EXPECT_EQ(broken.GetDamage()->part, "Broken");
}

TEST(EntryName, OnlyNamesOfFilesInsideTheFolderAreSafe)
{
    for (const char* name :
         {"a", "Data\\a.txt", "Data/a.txt", ".hidden", "a..b", "console.txt", "com10", "nul1", "7"})
        EXPECT_TRUE(IsSafeEntryName(name)) << name;

    for (const char* name :
         {"",       "..",      "..\\a",         "a\\..\\..\\b", "a/../../b", "a\\.. \\b",
          "\\a",    "/a",      "\\\\host\\a",   "C:a",          "C:\\a",     "a.txt:stream",
          "a\\",    "NUL",     "Data\\con.txt", "aux .tar.gz",  "COM1",      "lpt²",
          "prn\\a", "CONOUT$", "a\tb"})
        EXPECT_FALSE(IsSafeEntryName(name)) << name;
}

} // namespace
