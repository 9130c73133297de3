/*
 * Checks that bytes come back unchanged through Base64 with two, one and no padding characters,
 * and that other text throws.
 */
#include "platform/base/base64.h"

namespace VRK {

TEST(Base64, EachLengthOfPaddingGoesBothWays) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFF\xFE?", "//4/"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    EXPECT_THROW(FromBase64("<html>"), std::runtime_error);
}

} // namespace VRK
