#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// What it takes knowledge of writing to do with UTF-8 text. Offsets count bytes.
namespace VRK {

/// The text with each malformed sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The words of a name as its maker ran them together, lower-cased: a run of capitals or digits with the small letters
/// or digits after it is one word ("LeftVentricle" gives left and ventricle, "HTMLParser" htmlparser, "Rib12Left" rib12
/// and left), and anything that is neither a letter nor a digit only separates. Letters are those of any script, so
/// "Lårbein" is one word.
std::vector<std::string> SplitIntoWords(std::string_view name);

enum class TextUnit {
    Character, ///< As a reader counts them: a letter and its accents are one.
    Word,      ///< Each run of blanks and each punctuation mark is a unit too.
    Line,      ///< The pieces between the places where a line may wrap.
};

/// Where each unit begins, and last the end of the text. An empty text has the one boundary 0.
std::vector<std::size_t> Boundaries(std::string_view text, TextUnit unit);
std::size_t CountCharacters(std::string_view text);
/// At most `count` characters from the start.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

/// Orders names as a Norwegian reader expects, which suits English too: by letter before case, Z, Æ, Ø, Å last, and the
/// numbers in them by their values.
class NameOrder {
public:
    NameOrder();

    /// Negative, zero or positive as `a` comes before, with or after `b`.
    int Compare(std::string_view a, std::string_view b) const;
    bool operator()(std::string_view a, std::string_view b) const { return Compare(a, b) < 0; }

private:
    struct Rules;
    std::shared_ptr<const Rules> _rules;
};

/// Sorts by `NameOrder`. Items of equal name keep their order.
template <class Range, class NameOf = std::identity>
void SortByName(Range& items, NameOf nameOf = {}) {
    std::stable_sort(items.begin(), items.end(), [&, order = NameOrder()](const auto& a, const auto& b) {
        return order(std::invoke(nameOf, a), std::invoke(nameOf, b));
    });
}

} // namespace VRK
