/*
 * Builds one YAML page for several screen sizes and variants, clicks, types and scrolls through
 * it, and stops four times to measure and photograph it. At each stop the labels under the root
 * must fit their rectangles. The stops share one page, so each starts from the state the last one
 * left.
 */
#include "platform/ui/text/label.h"
#include "platform/ui/ui_test.h"

namespace VRK {
namespace {

struct Device {
    const char* variant;
    Vector2Int size;
};

/// Leaves its pictures in the build's "gallery" folder, to be looked at.
class GalleryTest : public Testing::UiTest, public testing::WithParamInterface<Device> {
protected:
    GalleryTest() : UiTest(Drawing::On) {}

    void ExpectEveryTextToFit(std::string_view scene) {
        for (const auto& label : _root->FindAllInChildren<Label>()) {
            // One unit of slack: a label 40 high may ask for 41 but not for 41.5.
            EXPECT_LE(label->PreferredHeight(), label->GetRect().Size().y + 1) << label->Object().FullPath();
        }
        std::filesystem::create_directories(InstallFolder() / "gallery");
        const Vector2Int size = _screen.Size();
        // The name carries size and scene but not the variant, so each device needs a size of its
        // own to keep its pictures.
        _user.Shot(InstallFolder() / "gallery" / fmt::format("{}x{}-{}.png", size.x, size.y, scene));
    }
};

TEST_P(GalleryTest, ShowsEveryWidget) {
    _user.Resize(GetParam().size);
    _root = _runtime.Provide<Templates>(ResourceFolder(), GetParam().variant).Build(ReadFile(FIXTURES "/gallery.yaml"));
    _user.Click("UserName");
    _user.Type("kåre.ødegård");
    _user.Hover("SignIn");
    ExpectEveryTextToFit("top");

    // Eleven steps from the field clicked above, a count that hangs on the order of the widgets in
    // gallery.yaml.
    for (int i = 0; i < 11; ++i) _user.Press("Tab");
    _user.Press("Return");
    _user.Expect("Dropdown List");
    ExpectEveryTextToFit("list");
    _user.Press("Escape");

    _user.Scroll("List", -50);
    ExpectEveryTextToFit("bottom");

    _user.Click("Help");
    ExpectEveryTextToFit("popup");
    _user.Click("Button_Close");
    _user.ExpectGone("Popup");
}

INSTANTIATE_TEST_SUITE_P(, GalleryTest,
                         testing::Values(Device{"pc", {1280, 800}}, Device{"pc", {1024, 600}},
                                         Device{"phone", {360, 640}}));

} // namespace
} // namespace VRK
