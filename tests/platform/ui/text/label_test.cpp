/*
 * Checks labels inside a laid out column, the rounding of their font sizes, and the error for an
 * unknown icon. Sizes are read only after a frame has run, since the column follows its text
 * during the frame.
 */
#include "platform/ui/text/label.h"

#include "platform/templates/templates.h"
#include "support/runtime_test.h"

namespace VRK {
namespace {

class LabelTest : public Testing::RuntimeTest {};

TEST_F(LabelTest, AColumnMakesRoomForItsLinesAsTheyChange) {
    const auto column = Service<Templates>()
                            .Build(R"(
name: Canvas
canvas: {}
children:
  - name: Column
    rect: {anchor: center, width: 200}
    column: {}
    children: [{name: Title, label: {text: Heart, size: 20, maxLines: 2}}]
)")
                            ->Child("Column");
    const auto heightNow = [&] {
        RunFrames();
        return column->Get<RectTransform>()->Size().y;
    };

    const float oneLine = heightNow();
    EXPECT_NEAR(oneLine, 24.2, 0.1);
    column->Get<Label>("Title")->SetText("The human heart and its four chambers, seen from the front");
    // The longer title wraps, and maxLines holds it to two lines.
    EXPECT_NEAR(heightNow(), 2 * oneLine, 0.1);
}

TEST_F(LabelTest, OnlyAPlainLabelCutsItsSize) {
    const auto object = SceneObject::Create("Labels");
    const Ref<Label> labels[] = {object->Add<Label>(), object->Add<PlainLabel>()};
    for (const Ref<Label>& label : labels) label->SetFontSize(label->FontSize() / 1.25f);

    // Both start at 24, and 24 / 1.25 = 19.2. The plain label drops the fraction, the other keeps
    // it.
    EXPECT_FLOAT_EQ(labels[0]->FontSize(), 19.2f);
    EXPECT_FLOAT_EQ(labels[1]->FontSize(), 19);
}

TEST_F(LabelTest, AMisspeltIconIsAMistakeInItsTemplate) {
    // Wrapped in a lambda so that the matcher can run the build and catch its error.
    EXPECT_THAT([] { Service<Templates>().Build("name: Back\nicon: {name: arow_back}"); },
                Testing::FailsWith("no icon of that name"));
}

} // namespace
} // namespace VRK
