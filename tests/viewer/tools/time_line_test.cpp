/*
 * Drags across a time line and past its end, and checks the reported values, the fill and the
 * handle.
 */
#include "viewer/tools/video/time_line.h"

#include "platform/ui/ui_test.h"

namespace VRK::Testing {
namespace {

class TimeLineTest : public UiTest {};

TEST_F(TimeLineTest, PicksAValueUnderThePointerAndStaysInItsRange) {
    Show(
        "[{name: Line, image: {}, TimeLine: {fill: ., handle: Handle}, children: [{name: Handle, rect: {size: 8}, "
        "image: {}}]}]");
    const auto line = Get<Views::TimeLine>("Line");
    std::vector<std::int64_t> picked;
    line->onValueChanged.Add(this, [&](std::int64_t value) { picked.push_back(value); });
    line->SetMaxValue(100);
    // A maximum of 0 must leave the earlier 100 in force, or the press halfway along could not
    // give 50.
    line->SetMaxValue(0);

    _user.Drag({200, 50}, {900, 50});
    EXPECT_EQ(picked.front(), 50);
    EXPECT_EQ(picked.back(), 100);
    EXPECT_EQ(Get<Image>("Line")->FillAmount(), 1);
    // Eight wide from 396, the handle is centred on 400, the line's end.
    EXPECT_EQ(PlaceOf("Line/Handle"), "396 146 8 8");
}

} // namespace
} // namespace VRK::Testing
