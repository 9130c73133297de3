#include "platform/render/picture_decoder.h"

#include "platform/render/drawing_test.h"

namespace VRK::Testing {
namespace {

constexpr Vector2Int Side{64, 64};
/// One picture of `Side` with its levels, as a texture holds it.
constexpr std::size_t PictureBytes = std::size_t{64} * 64 * 4 * 4 / 3;

/// Each a picture of `Side` in a red of its own number, which stands in white until it arrives.
std::vector<std::shared_ptr<Texture>> TexturesOf(const std::shared_ptr<PictureDecoder>& decoder, int count) {
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < count; ++i) {
        const Bytes file = Picture(Side, Color::FromBytes(i, 0, 0)).EncodePng();
        textures.push_back(std::make_shared<Texture>(
            Picture({1, 1}, Color::White),
            PictureDecoder::Add(decoder, file, Side, PixelFormat::Rgba, true, fmt::format("Picture {}", i)),
            Sampling{.filter = TextureFilter::Mipmaps}));
    }
    return textures;
}

int Arrived(const std::vector<std::shared_ptr<Texture>>& textures) {
    return static_cast<int>(std::ranges::count_if(textures, [](const auto& texture) { return !texture->IsToCome(); }));
}

TEST(PictureDecoderTest, DecodesOnlyWhatIsWantedAndNoMoreAtOnceThanItsRoomAsTheGpuTakesThem) {
    // Room for two pictures as they are decoded, their files with them, and not for three.
    const std::size_t room = PictureBytes * 5 / 2;
    const auto decoder = std::make_shared<PictureDecoder>(room);
    auto textures = TexturesOf(decoder, 8);
    EXPECT_TRUE(textures[0]->IsToCome());
    EXPECT_EQ(textures[0]->Size(), Vector2Int(1, 1));
    for (int i = 0; i < 6; ++i) textures[i]->Want();

    std::set<int> sent;
    while (sent.size() < 6) {
        decoder->WaitWhileDecoding();
        EXPECT_LE(decoder->Held(), room);
        const int waiting = Arrived(textures) - static_cast<int>(sent.size());
        EXPECT_EQ(waiting, std::min(2, 6 - static_cast<int>(sent.size())));
        for (int i = 0; i < 6; ++i) {
            if (textures[i]->IsToCome() || sent.contains(i)) continue;
            EXPECT_EQ(textures[i]->Size(), Side);
            EXPECT_EQ(textures[i]->GetPicture().At(3, 5), Color::FromBytes(i, 0, 0));
            EXPECT_EQ(textures[i]->Levels().size(), std::size_t{6});
            // As a `Screen` does once the GPU has it: the picture is let go, which makes room for the next.
            textures[i]->NoteSent();
            EXPECT_TRUE(textures[i]->GetPicture().IsEmpty());
            sent.insert(i);
        }
    }
    EXPECT_EQ(decoder->Held(), 0u);
    EXPECT_TRUE(textures[6]->IsToCome());
    EXPECT_TRUE(textures[7]->IsToCome());
}

TEST(PictureDecoderTest, APictureWaitedForComesHoweverFullTheRoomAndAGoneTextureGivesItsRoomBack) {
    const auto decoder = std::make_shared<PictureDecoder>(1);
    auto textures = TexturesOf(decoder, 3);
    for (const auto& texture : textures) texture->Want();
    decoder->WaitWhileDecoding();
    // One is always let through, however small the room.
    EXPECT_EQ(Arrived(textures), 1);

    textures[2]->WaitForPicture();
    EXPECT_FALSE(textures[2]->IsToCome());
    EXPECT_EQ(textures[2]->GetPicture().At(0, 0), Color::FromBytes(2, 0, 0));
    EXPECT_EQ(Arrived(textures), 2);

    textures.clear();
    decoder->WaitWhileDecoding();
    EXPECT_EQ(decoder->Held(), 0u);
}

} // namespace
} // namespace VRK::Testing
