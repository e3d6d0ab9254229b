// make-files FOLDER COUNT KILOBYTES text|mixed|zeros: fills the folders "0", "1", ... with a hundred
// files each, the same on every run. Mixed files vary around the size, and every third does not
// compress, like a product's pictures. It runs on the build machine.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace
{

constexpr int kFilesPerFolder = 100;
constexpr int kVocabularySize = 2000;
constexpr int kLongestWord = 12;

std::mt19937 g_random;

std::string RandomBytes(std::size_t size, char first, unsigned range)
{
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(first + g_random() % range);
    return bytes;
}

std::string Text(std::size_t size)
{
    static std::vector<std::string> words;
    while (words.size() < kVocabularySize)
        words.push_back(RandomBytes(1 + g_random() % kLongestWord, 'a', 'z' - 'a' + 1) + ' ');

    std::string text;
    while (text.size() < size)
        text += words[g_random() % words.size()];
    return text.erase(size);
}

std::string Content(const std::string& kind, int number, std::size_t size)
{
    if (kind == "zeros")
        return std::string(size, '\0');
    if (kind == "text")
        return Text(size);
    size = g_random() % (2 * size);
    return number % 3 == 0 ? RandomBytes(size, 0, 256) : Text(size);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        return EXIT_FAILURE;
    const std::filesystem::path root = argv[1];
    const int count = std::stoi(argv[2]);
    const std::size_t size = std::stoul(argv[3]) * 1024;

    for (int number = 0; number < count; ++number)
    {
        const std::filesystem::path folder = root / std::to_string(number / kFilesPerFolder);
        std::filesystem::create_directories(folder);
        std::ofstream file(folder / (std::to_string(number) + ".dat"), std::ios::binary);
        if (!(file << Content(argv[4], number, size) << std::flush))
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
