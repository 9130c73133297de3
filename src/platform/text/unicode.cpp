/*
 * Wraps ICU for repairing, casing, splitting, segmenting and ordering UTF-8 text. Casing and word
 * splitting decode to UTF-16 and encode the result again, while Boundaries walks the UTF-8 itself
 * and so yields byte offsets. The break iterators are kept per thread and given a new text at each
 * use.
 */
#include "platform/text/unicode.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include "platform/base/error.h"

namespace VRK {
namespace {

void Check(UErrorCode status) {
    // ICU's warnings do not count as failures and pass.
    if (U_FAILURE(status)) throw Error("The Unicode library failed: {}", u_errorName(status));
}

icu::StringPiece ToPiece(std::string_view text) {
    return {text.data(), static_cast<int>(text.size())};
}

icu::UnicodeString Decoded(std::string_view text) {
    // Decoding puts U+FFFD in place of malformed bytes, which is all that RepairUtf8 needs before
    // encoding again.
    return icu::UnicodeString::fromUTF8(ToPiece(text));
}

std::string Encoded(const icu::UnicodeString& text) {
    std::string encoded;
    return text.toUTF8String(encoded);
}

/// An iterator costs a hundred times more to make than to use, so each thread keeps its own.
icu::BreakIterator& IteratorOver(TextUnit unit) {
    using icu::BreakIterator;
    // In the order of TextUnit, whose value is the index.
    constexpr std::array makers{&BreakIterator::createCharacterInstance, &BreakIterator::createWordInstance,
                                &BreakIterator::createLineInstance};
    thread_local std::array<std::unique_ptr<BreakIterator>, makers.size()> iterators;

    const auto index = static_cast<std::size_t>(unit);
    if (!iterators[index]) {
        UErrorCode status = U_ZERO_ERROR;
        iterators[index].reset(makers[index](icu::Locale::getRoot(), status));
        Check(status);
    }
    return *iterators[index];
}

} // namespace

std::string RepairUtf8(std::string_view text) {
    return Encoded(Decoded(text));
}

std::string ToUpper(std::string_view text) {
    // The root locale keeps the result independent of the user's language. The length may change,
    // as "ß" becomes "SS", so offsets into the old text do not carry over.
    return Encoded(Decoded(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view text) {
    return Encoded(Decoded(text).toLower(icu::Locale::getRoot()));
}

std::vector<std::string> SplitIntoWords(std::string_view name) {
    const icu::UnicodeString text = Decoded(name);
    // Digits count as both capital and small, so they never end a word: "Rib12Left" takes R, then
    // "ib12", and stops at the L. "12Left" stays whole, as 12 and L form the run of capitals.
    const auto isCapital = [](UChar32 c) { return u_isdigit(c) || u_isupper(c) || u_istitle(c); };
    // Letters without case go with the small ones.
    const auto isSmall = [](UChar32 c) { return u_isdigit(c) || (u_isalpha(c) && !u_isupper(c) && !u_istitle(c)); };

    std::vector<std::string> words;
    int32_t at = 0;
    // Steps by code points, so that a surrogate pair is not cut in two.
    const auto takeWhile = [&](auto isPart) {
        while (at < text.length() && isPart(text.char32At(at))) at = text.moveIndex32(at, 1);
    };
    while (at < text.length()) {
        const int32_t start = at;
        const UChar32 first = text.char32At(at);
        if (isCapital(first)) {
            takeWhile(isCapital);
            takeWhile(isSmall);
        } else if (isSmall(first)) {
            takeWhile(isSmall);
        } else {
            at = text.moveIndex32(at, 1);
            continue;
        }
        words.push_back(Encoded(icu::UnicodeString(text, start, at - start).toLower(icu::Locale::getRoot())));
    }
    return words;
}

std::vector<std::size_t> Boundaries(std::string_view text, TextUnit unit) {
    UErrorCode status = U_ZERO_ERROR;
    // Reads the bytes in place without a copy, so the text must outlive the iteration.
    const icu::LocalUTextPointer access(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    icu::BreakIterator& iterator = IteratorOver(unit);
    iterator.setText(access.getAlias(), status);
    // One check is enough for both calls, since ICU functions do nothing once the status holds a
    // failure.
    Check(status);

    std::vector<std::size_t> boundaries;
    // The first boundary is 0 even for an empty text, so the result is never empty; callers index
    // it on that ground. For "aåb" it is 0, 1, 3 and 4.
    for (int offset = iterator.first(); offset != icu::BreakIterator::DONE; offset = iterator.next()) {
        boundaries.push_back(offset);
    }
    return boundaries;
}

std::size_t CountCharacters(std::string_view text) {
    // There is one boundary more than there are characters.
    return Boundaries(text, TextUnit::Character).size() - 1;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    const auto boundaries = Boundaries(text, TextUnit::Character);
    // Clamping makes a count beyond the end give the whole text. The result is a view into the
    // caller's bytes.
    return text.substr(0, boundaries[std::min(count, boundaries.size() - 1)]);
}

// Defined here to keep ICU's types out of the header. Copies of a NameOrder, such as sorting
// makes, share one collator.
struct NameOrder::Rules {
    std::unique_ptr<icu::Collator> collator;
};

NameOrder::NameOrder() {
    UErrorCode status = U_ZERO_ERROR;
    _rules =
        std::make_shared<Rules>(Rules{std::unique_ptr<icu::Collator>(icu::Collator::createInstance("nb", status))});
    // Must come before the collator is used, as a failed creation leaves none.
    Check(status);
    // "Grade 5" before "Grade 10": the digits of a name are read as its number.
    _rules->collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    Check(status);
}

int NameOrder::Compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    return _rules->collator->compareUTF8(ToPiece(a), ToPiece(b), status);
}

} // namespace VRK
