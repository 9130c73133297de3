/*
 * Checks how records are read from JSON and YAML, and how XML survives being written and read
 * again. Listing, with its base Reply and its list of Item, is the shared target of the first two.
 * JSON is read leniently, with unknown keys passed over, while the YAML test asks for strict
 * reading and expects the place of the mistake in the message.
 */
#include "platform/serial/record.h"

#include "platform/serial/json.h"
#include "platform/serial/xml.h"
#include "platform/serial/yaml.h"
#include "support/matchers.h"

namespace VRK::Testing {
namespace {

enum class Size { Small, Large };
VRK_ENUM(Size, Small, Large)

struct Reply {
    bool Success = false;
    VRK_RECORD(Reply, (), Success)
};

struct Item {
    int id = 0;
    // Differs from the field above by case alone, so a match that ignored case from the start
    // would mix the two up.
    int Id = 0;
    VRK_RECORD(Item, (), id, Id)
};

struct Listing : Reply {
    std::string Name = "unnamed";
    float Weight = 0;
    Size Kind = Size::Small;
    // Optional, so that a missing list can be told from an empty one.
    std::optional<std::vector<std::shared_ptr<Item>>> Items;
    VRK_RECORD(Listing, (Reply), Name, Weight, Kind, Items)
};

TEST(Json, MatchesKeysExactlyThenWithoutCaseAndWritesInOrder) {
    // The text "1" is read as a number, the null item is dropped, the null name leaves the default
    // and the kind is given by its index, 1 for Large. The base's field is written first.
    const auto listing = Decode<Listing>(ParseJson(
        R"({"items": [{"Id": 2, "id": "1"}, null], "WEIGHT": 1.5, "name": null, "kind": 1, "success": true, "x": {}})"));

    EXPECT_EQ(ToJson(Encode(listing)),
              R"({"Success":true,"Name":"unnamed","Weight":1.5,"Kind":1,"Items":[{"id":1,"Id":2}]})");
}

TEST(Json, TellsAnAbsentListFromAnEmptyOne) {
    EXPECT_FALSE(Decode<Listing>(ParseJson("{}")).Items);
    EXPECT_TRUE(Decode<Listing>(ParseJson(R"({"Items": []})")).Items);
}

TEST(Json, RefusesGarbageWithoutQuotingIt) {
    // The bad inputs include a text cut off after "secret", a number too large for an int and
    // 100,000 open brackets, which must end in an exception and not exhaust the stack. The message
    // may not repeat the input, which could be private.
    for (const std::string& text :
         std::vector<std::string>{"", "<html>", R"({"Name": "secret)", "{} x", "[]", R"({"Items": 3})",
                                  R"({"Items": [{"id": 99999999999}]})", std::string(100'000, '[')}) {
        EXPECT_THAT([&] { Decode<Listing>(ParseJson(text)); },
                    testing::ThrowsMessage<std::exception>(testing::Not(testing::HasSubstr("secret"))));
    }
}

TEST(Yaml, NamesTheFileAndLineOfAMistake) {
    const std::pair<std::string, std::string> cases[] = {
        {"name: a\nwieght: 2", "a.yaml:2: unknown key \"wieght\""},
        {"name: a\n\nweight: heavy", "a.yaml:3: expected a number"},
        {"kind: huge", "a.yaml:1: expected one of Small, Large"},
        {"name: a\nname: b", "a.yaml:2: \"name\" is given twice"},
        {"name: a\nitems: [", "a.yaml:2:"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Decode<Listing>(ParseYaml(mistake.first, "a.yaml"), Reader::Mode::Strict); },
                    FailsWith(mistake.second));
    }
}

TEST(Xml, RoundTripsAttributesAndTexts) {
    // XML parsers turn a raw line break in an attribute into a space, so it has to be written as a
    // character reference to come back unchanged.
    const XmlElement root{.name = "Data",
                          .children = {{.name = "Item", .attributes = {{"Value", "<b>Æ & \"ø\"</b>\n"}}},
                                       {.name = "Mass", .text = "55.845 & more"}}};
    const XmlElement read = ParseXml(ToXml(root));
    EXPECT_EQ(read.children.at(0).attributes, root.children[0].attributes);
    EXPECT_EQ(read.children.at(1).text, "55.845 & more");
    // The text on both sides of a child element is joined into one.
    EXPECT_EQ(ParseXml("<a>one<b/>two</a>").text, "onetwo");
    EXPECT_THAT([] { ParseXml("<Data>"); }, FailsWith("Not valid XML"));
}

} // namespace
} // namespace VRK::Testing
