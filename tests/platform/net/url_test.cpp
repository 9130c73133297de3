/*
 * Checks how addresses are built and taken apart, with no network involved.
 */
#include "platform/net/url.h"

namespace VRK {

TEST(Url, AnyTextBecomesOneQueryValue) {
    EXPECT_EQ(Url("http://a/b").With("term", "å&b=#c +").With("id", -1).Text(),
              "http://a/b?term=%C3%A5%26b%3D%23c%20%2B&id=-1");
    // The query goes before the fragment, and a question mark inside the fragment does not count
    // as a query.
    EXPECT_EQ(Url("http://a/b#c?d").With("e", "f").Text(), "http://a/b?e=f#c?d");
}

TEST(Url, OnlyAWholeWebAddressHasAHost) {
    // User name and port are dropped, and the host is lowered in case.
    EXPECT_EQ(Url("HTTPS://trusted.no@Other.no:8443/x").Host(), "other.no");
    for (const char* text : {"", "/videos/1.mp4", "file://host/etc/passwd", "ftp://host/x", "host/x", "concat:a|b"}) {
        EXPECT_FALSE(Url(text).IsWeb()) << text;
        EXPECT_EQ(Url(text).Host(), "") << text;
    }
}

TEST(Url, TheLastSegmentIsOfThePathAlone) {
    EXPECT_EQ(Url("http://a/b/c.png?d=e/f").LastSegment(), "c.png");
    for (const char* text : {"", "http://a", "http://a/b/"}) EXPECT_EQ(Url(text).LastSegment(), "") << text;
}

} // namespace VRK
