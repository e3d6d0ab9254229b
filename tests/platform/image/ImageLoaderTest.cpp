#include "image/ImageLoader.h"

#include "support/Files.h"

#include <gtest/gtest.h>

namespace
{

// Each picture is 33 by 32 pixels, red above blue; in the PNG file the blue is half transparent.
const struct
{
    const char* file;
    ImageType type;
    unsigned lowerAlpha;
} kPictures[] = {{"test-pictures\\flag.jpg", ImageType::Jpeg, 0xFF},
                 {"test-pictures\\flag.png", ImageType::Png, 0x80},
                 {"test-pictures\\flag.bmp", ImageType::Bmp, 0xFF}};

TEST(ImageLoader, GivesPixelsTopDownAndABitmapBottomUp)
{
    for (const auto& picture : kPictures)
    {
        SCOPED_TRACE(picture.file);
        ImageLoader loader(BesideTestProgram(picture.file), 0, false, true);
        ASSERT_EQ(loader.GetType(), picture.type);
        ASSERT_EQ(loader.Width(), 33);
        ASSERT_EQ(loader.Height(), 32);
        EXPECT_EQ(loader.Pixels().front() & 0xFFF0F0F0, 0xFFF00000);
        EXPECT_EQ(loader.Pixels().back() >> 24, picture.lowerAlpha);

        const BITMAPINFOHEADER* dib = loader.ImageDIB();
        ASSERT_EQ(dib->biSizeImage, 100u * 32);
        const auto* bits = reinterpret_cast<const BYTE*>(dib + 1);
        EXPECT_GT(bits[0], 0xF0);
        EXPECT_GT(bits[100 * 31 + 32 * 3 + 2], 0xF0);
    }
}

TEST(ImageLoader, GivesNoImageForADamagedFile)
{
    const TempFolder folder;
    const CString path = folder.Path("damaged");
    for (const auto& picture : kPictures)
    {
        const std::string whole = ReadWholeFile(BesideTestProgram(picture.file));
        for (const std::string& bytes :
             {std::string(), whole.substr(0, 20), whole.substr(0, whole.size() - 20),
              whole.substr(0, 10) + std::string(60, 'x') + whole.substr(70)})
        {
            SCOPED_TRACE(testing::Message() << picture.file << ", " << bytes.size() << " bytes");
            WriteWholeFile(path, bytes);
            ImageLoader loader(BesideTestProgram(picture.file));
            EXPECT_FALSE(loader.Load(path));
            EXPECT_EQ(loader.ImageDIB(), nullptr);
            EXPECT_EQ(loader.Width(), 0);
        }
    }
}

TEST(ImageLoader, TellsAnImageByItsContent)
{
    const TempFolder folder;
    WriteWholeFile(folder.Path("text.jpg"), "This is no picture.");
    WriteWholeFile(folder.Path("picture.txt"), ReadWholeFile(BesideTestProgram(kPictures[0].file)));
    EXPECT_TRUE(ImageLoader::IsImage(folder.Path("picture.txt"), 300));
    EXPECT_FALSE(ImageLoader::IsImage(folder.Path("text.jpg"), 19));
    EXPECT_FALSE(ImageLoader::IsImage(folder.Path("missing.jpg"), 300));
}

} // namespace
