/*
 * Checks sorting, case changes and character counts on text beyond ASCII, with Norwegian order and
 * combining accents.
 */
#include "platform/text/unicode.h"

#include <gmock/gmock.h>

namespace VRK {
namespace {

using testing::ElementsAre;

TEST(Unicode, SortsNamesTheNorwegianWayAndStably) {
    using Item = std::pair<std::string, int>;
    // The letters æ, ø and å come after z, and case does not matter. The two equal names must keep
    // their order, 1 before 6.
    std::vector<Item> items{{"Åre", 0}, {"øye", 1}, {"Zink", 2}, {"Ærfugl", 3}, {"bjørn", 4}, {"Celle", 5}, {"øye", 6}};
    SortByName(items, &Item::first);

    std::vector<int> order;
    for (const Item& item : items) order.push_back(item.second);
    EXPECT_THAT(order, ElementsAre(4, 5, 2, 3, 1, 6, 0));
}

TEST(Unicode, SortsTheNumbersInNamesByTheirValues) {
    // Digits compare as numbers: 5 comes before 10, though "1" sorts before "5" as text.
    std::vector<std::string> names{"Grade 10", "Grade 5", "Trinn 8", "Grade 8", "2 parts", "10 parts", "Grade 5b"};
    SortByName(names);
    EXPECT_THAT(names, ElementsAre("2 parts", "10 parts", "Grade 5", "Grade 5b", "Grade 8", "Grade 10", "Trinn 8"));
}

TEST(Unicode, ChangesCaseBeyondAscii) {
    EXPECT_EQ(ToUpper("blåbærsyltetøy é"), "BLÅBÆRSYLTETØY É");
    EXPECT_EQ(ToLower("ÆØÅ"), "æøå");
}

TEST(Unicode, CountsALetterAndItsAccentAsOne) {
    const std::string text = "pa\u030A ø";
    // The "a" and its ring count as one, which makes four with the p, the space and the ø.
    EXPECT_EQ(CountCharacters(text), 4);
    EXPECT_EQ(FirstCharacters(text, 2), "pa\u030A");
    EXPECT_EQ(CountCharacters({}), 0);
}

} // namespace
} // namespace VRK
