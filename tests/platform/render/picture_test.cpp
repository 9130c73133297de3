/*
 * Checks pictures in memory and as files: decoding, encoding, refusing bad input, cropping and
 * scaling. Row 0 of a picture is its bottom row, while a file begins with the top one, so the
 * tests use pictures whose halves differ.
 */
#include "platform/render/picture.h"

#include "platform/render/drawing_test.h"

namespace VRK::Testing {
namespace {

Picture RedOverBlue() {
    Picture picture({16, 32}, Blue);
    picture.Paste(Picture({16, 16}, Red), {0, 16});
    return picture;
}

// The length is given with the bytes because they hold zeros, at which a string made from the
// literal alone would end.
TEST(Picture, FilesHoldTheTopRowFirst) {
    // One column: red above blue.
    const std::string png(
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\2\x08\2\0\0\0\0\0\0\0"
        "\0\0\0\x13IDAT\x78\1\1\x08\0\xf7\xff\0\xff\0\0\0\0\0\xff\0\0\0\0\0\0\0\0"
        "\0\0\0\0IEND\0\0\0\0",
        76);
    const Picture picture = Picture::Decode(png);
    EXPECT_EQ(picture.At(0, 1), Red);
    EXPECT_EQ(picture.At(0, 0), Blue);
}

TEST(Picture, SurvivesEncoding) {
    Picture picture = RedOverBlue();
    // JPEG loses a little, so the colour is only near, and is read far from the border at row 16.
    // PNG must give back each pixel, alpha included.
    EXPECT_THAT(Picture::Decode(picture.EncodeJpeg()).At(8, 28), LooksLike(Red));
    picture.Set(1, 2, Green.WithAlpha(0.2f));
    EXPECT_EQ(Picture::Decode(picture.EncodePng()), picture);
}

TEST(Picture, RefusesBadFilesAndSizes) {
    const Bytes png = RedOverBlue().EncodePng();
    Bytes huge = png, vast = png;
    // Bytes 16 to 23 of a PNG are its width and height, the high byte first: here 16128 each way,
    // and below 2130706432 by 1. The size must be refused from the header, before room is made for
    // the pixels.
    huge.replace(16, 8, std::string("\0\0\x3f\0\0\0\x3f\0", 8));
    vast.replace(16, 8, std::string("\x7f\0\0\0\0\0\0\1", 8));

    EXPECT_THAT([] { Picture::Decode(""); }, FailsWith("not a PNG"));
    EXPECT_THAT([] { Picture::Decode("<html>Not found</html>"); }, FailsWith("not a PNG"));
    EXPECT_THAT([&] { Picture::Decode(png.substr(0, png.size() - 30)); }, FailsWith("damaged"));
    EXPECT_THAT([&] { Picture::Decode(huge); }, FailsWith("too large"));
    EXPECT_THAT([&] { Picture::Decode(vast); }, FailsWith("too large: 2130706432x1"));
    // Neither side passes 100, but the 16 * 32 = 512 pixels do.
    EXPECT_THAT([&] { Picture::Decode(png, 100); }, FailsWith("too large"));
    EXPECT_THAT([] { Picture({-1, 4}); }, FailsWith("cannot be"));
    EXPECT_THAT([] { Picture().EncodePng(); }, FailsWith("could not be written"));
}

TEST(Picture, CropsPastesAndResizesWithinItsEdges) {
    const Picture part = RedOverBlue().Cropped({-5, 14, 10, 100});
    // Cut to the picture: -5..5 across leaves 0..5, and 14..114 up leaves 14..32. Row 2 of the
    // part is row 16, the first red one.
    EXPECT_EQ(part.Size(), Vector2Int(5, 18));
    EXPECT_EQ(part.At(0, 1), Blue);
    EXPECT_EQ(part.At(4, 2), Red);
    EXPECT_TRUE(part.Cropped({50, 50, 5, 5}).IsEmpty());
    EXPECT_THAT(RedOverBlue().Resized({4, 8}).At(2, 7), LooksLike(Red));
}

TEST(Picture, HalvesIntoTheMeanOfEachSquareDownToOnePixel) {
    Picture stripes({4, 3});
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) stripes.Set(x, y, x % 2 == 0 ? Color::White : Color::Black);
    }
    const Picture half = stripes.Halved();
    EXPECT_EQ(half.Size(), Vector2Int(2, 1));
    EXPECT_THAT(half.At(1, 0), LooksLike(Color{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(half.Halved().Size(), Vector2Int(1, 1));
    // Sizes round down but never below 1.
    EXPECT_EQ(Picture({1, 5}, Color::White).Halved().Size(), Vector2Int(1, 2));
    EXPECT_EQ(Picture({1, 1}, Red).Halved().At(0, 0), Red);
}

} // namespace
} // namespace VRK::Testing
