// kwpack PART.kwa FOLDER: packs every file below a folder into one archive part, and says how many
// files and bytes went in and how large the part came out. It runs on the build machine, not on
// Windows.

#include "packer/ArchiveWriter.h"
#include "setup/archive/EntryName.h"

#include <iconv.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace
{

class FileSource : public InStream
{
public:
    explicit FileSource(const fs::path& path) : m_file(path, std::ios::binary)
    {
        if (!m_file)
            throw std::runtime_error("cannot read " + path.string());
        m_file.exceptions(std::ios::badbit);
    }

    unsigned Read(void* buffer, unsigned size) override
    {
        const auto count = static_cast<unsigned>(m_file.read(static_cast<char*>(buffer), size).gcount());
        m_size += count;
        return count;
    }

    std::uint64_t GetSize() const { return m_size; }

private:
    std::ifstream m_file;
    std::uint64_t m_size = 0;
};

// Empty when the text has a character that the code page lacks.
std::string ToWindows1252(std::string utf8)
{
    static const iconv_t converter = iconv_open("CP1252", "UTF-8");
    std::string converted(utf8.size(), '\0');
    char* from = utf8.data();
    char* to = converted.data();
    std::size_t unread = utf8.size();
    std::size_t room = converted.size();
    if (iconv(converter, &from, &unread, &to, &room) != 0)
        return {};
    return converted.erase(converted.size() - room);
}

std::string EntryNameOf(const fs::path& relativePath)
{
    std::string name = ToWindows1252(relativePath.string());
    std::ranges::replace(name, '/', '\\');
    if (!IsSafeEntryName(name))
        throw std::runtime_error("Windows cannot have a file named " + relativePath.string());
    return name;
}

// The modification time stands for all three, so that reading the files does not change the part.
EntryTimes TimesOf(const fs::path& file)
{
    struct stat status;
    if (stat(file.c_str(), &status) != 0)
        throw std::runtime_error("cannot read " + file.string());
    const auto seconds = static_cast<std::uint32_t>(status.st_mtime);
    return {seconds, seconds, seconds};
}

std::string Counted(std::uint64_t number, const char* unit)
{
    return std::to_string(number) + ' ' + unit + (number == 1 ? "" : "s");
}

struct Packed
{
    std::size_t files = 0;
    std::uint64_t bytes = 0;
};

Packed Pack(const fs::path& partPath, const fs::path& folder)
{
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    {
        if (entry.is_regular_file())
            files.insert(entry.path());
    }

    std::ofstream part(partPath, std::ios::binary);
    ArchiveWriter writer(part);
    Packed packed;
    for (const fs::path& file : files)
    {
        FileSource content(file);
        writer.Add(EntryNameOf(file.lexically_relative(folder)), content, TimesOf(file));
        ++packed.files;
        packed.bytes += content.GetSize();
    }
    writer.Finish();
    return packed;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: kwpack PART.kwa FOLDER\n";
        return EXIT_FAILURE;
    }
    try
    {
        const Packed packed = Pack(argv[1], argv[2]);
        std::cout << "kwpack: packed " << Counted(packed.files, "file") << ", "
                  << Counted(packed.bytes, "byte") << ", into " << argv[1] << ", "
                  << Counted(fs::file_size(argv[1]), "byte") << '\n';
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "kwpack: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
