/*
 * Builds objects from YAML templates in a temporary folder. The constructor writes the theme's
 * tokens and the widgets, Load adds the room under test and provides the Templates service for a
 * variant, and Get builds the template, which the first two tests then instantiate. Lamp gives the
 * templates fields, references and an event to fill in.
 */
#include "platform/templates/templates.h"

#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/wired_event.h"
#include "support/runtime_test.h"

namespace VRK::Testing {
namespace {

class Lamp : public Component {
public:
    void Dim(float level) { Size = level; }

    float Size = 0;
    Color Tint;
    Ref<Lamp> Next;
    WiredEvent<float> Turned;

    // Dim is listed beside the fields, which lets a template's wire call it by name.
    VRK_COMPONENT(Lamp, Component, Size, Tint, Next, Turned, Dim)
};

VRK_REGISTER_COMPONENT(Lamp, "lamp");

class TemplatesTest : public RuntimeTest {
protected:
    TemplatesTest() {
        // The variant picks the number: body is 24 on pc and 48 on phone, so huge is 48 or 96.
        WriteFileAtomically(_folder / "theme.yaml", "ink: '#102030'\nbody: {pc: 24, phone: 48}\nhuge: $body*2");
        WriteFileAtomically(_folder / "widgets/all.yaml", R"(
Shelf:
  params: {size: $body, badge: ~}
  slot: Board
  lamp: {size: $size, tint: $ink*0.5}
  children:
    - {name: Board, children: [{name: Spot, lamp: {size: 1, next: ../..}}]}
    - {name: Badge, when: $badge}
Loop: {children: [{use: Loop}]}
)");
    }

    // The room's file has to be written before the service is asked for it. A later call replaces
    // both.
    Templates& Load(const std::string& room, const std::string& variant = "pc") {
        WriteFileAtomically(_folder / "templates/house/Room.yaml", room);
        return _runtime.Provide<Templates>(_folder.GetPath(), variant);
    }

    TemporaryFolder _folder;
};

TEST_F(TemplatesTest, MergesANodeOverItsWidget) {
    const auto room = Instantiate(Load(R"(
children:
  - {use: Shelf, name: Plain}
  - use: Shelf
    size: $huge
    badge: true
    lamp: {next: /Plain}
    children: [{name: Board/Spot, lamp: {size: 2}}, {name: Book, active: false}]
)",
                                       "phone")
                                      .Get("Room"));

    EXPECT_EQ(room->Name(), "Room");
    EXPECT_EQ(room->Get<Lamp>("Plain")->Size, 48);
    EXPECT_FALSE(room->FindChild("Plain/Badge"));

    // The second shelf gives no name of its own and takes the widget's.
    const auto shelf = room->Get<Lamp>("Shelf");
    // On phone $huge is 48 * 2 = 96. The plain shelf kept the default, $body, which is 48.
    EXPECT_EQ(shelf->Size, 96);
    // Multiplying a colour scales its alpha alone: half of FF is written as 80.
    EXPECT_EQ(shelf->Tint.ToHex(), "#10203080");
    EXPECT_EQ(shelf->Next, room->Get<Lamp>("Plain"));
    EXPECT_EQ(room->Get<Lamp>("Shelf/Board/Spot")->Size, 2);
    // The room changed just the size of Spot. The widget's path ../.. still holds and leads from
    // Spot over Board to the shelf.
    EXPECT_EQ(room->Get<Lamp>("Shelf/Board/Spot")->Next, shelf);
    EXPECT_TRUE(room->FindChild("Shelf/Badge"));
    EXPECT_FALSE(room->Child("Shelf/Board/Book")->IsActiveSelf());
}

TEST_F(TemplatesTest, WiresLeadToTheCopyAndOutlastClear) {
    const auto room = Instantiate(Load(R"(
lamp: {turned: [{target: Other, call: Dim}, {target: Other, call: SetActive, with: false}]}
children: [{name: Other, lamp: {}}]
)")
                                      .Get("Room"));

    // Clear does not remove the wires that came from the template, so the event below still
    // reaches both targets.
    room->Get<Lamp>()->Turned.Clear();
    // Dim gets the fired value, whereas SetActive gets the fixed false of its wire.
    room->Get<Lamp>()->Turned.Fire(0.25f);
    EXPECT_EQ(room->Get<Lamp>("Other")->Size, 0.25f);
    EXPECT_FALSE(room->Child("Other")->IsActiveSelf());
}

TEST_F(TemplatesTest, AMistakeFailsWithFileAndLineAndLeavesNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"lump: {}", "Room.yaml:2: \"lump\" is no component"},
        {"lamp: {sise: 1}", "Room.yaml:2: unknown key \"sise\""},
        {"lamp: {size: $ink}", "Room.yaml:2: expected a number"},
        {"lamp: {size: $nothing}", "Room.yaml:2: there is no token"},
        {"lamp: {next: Nowhere}", "Room.yaml:2: the path \"Nowhere\""},
        {"lamp: {turned: {target: ., call: Glow}}", "Room.yaml:2: nothing on \"Room\" lists \"Glow\""},
        {"use: Table", "Room.yaml:2: there is no widget"},
        {"use: Loop", "all.yaml:9: Loop uses itself"},
    };
    const std::size_t objects = _world.ObjectCount();
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Load("tag: x\n" + mistake.first).Get("Room"); }, FailsWith(mistake.second));
    }
    // A template that fails half-way must take down the objects it had already made.
    EXPECT_EQ(_world.ObjectCount(), objects);
}

} // namespace
} // namespace VRK::Testing
