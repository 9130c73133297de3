/*
 * Markup is cut at its angle brackets into tags and plain pieces. The reader keeps a list of open
 * tags and derives the current style from it by applying them all to the base style, and text is
 * added to a run of that style. A tag that means nothing is kept as ordinary text. The input is
 * repaired as UTF-8 first, so the offsets of the runs refer to the repaired text.
 */
#include "platform/text/styled_text.h"

#include "platform/base/strings.h"
#include "platform/text/unicode.h"

namespace VRK {
namespace {

// The scale and both shifts are fractions of the size around the script, before it is reduced.
constexpr float ScriptScale = 0.65f;
constexpr float SuperscriptRise = 0.36f;
constexpr float SubscriptRise = -0.14f;
constexpr float MaxSize = 1000;
/// Bounds the work that a hostile text can cause.
constexpr std::size_t MaxOpenTags = 32;

struct Tag {
    std::string name;
    std::string value;
};

Tag ParseTag(std::string_view inside) {
    const std::size_t equals = inside.find('=');
    if (equals == std::string_view::npos) return {ToLowerAscii(inside), {}};

    std::string_view value = Trim(inside.substr(equals + 1));
    // A lone quotation mark is both first and last, so the length is checked to keep it from being
    // stripped twice.
    const bool isQuoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    if (isQuoted) value = value.substr(1, value.size() - 2);
    return {ToLowerAscii(inside.substr(0, equals)), std::string(value)};
}

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"black", "#000"},     {"white", "#FFF"}, {"grey", "#808080"}, {"red", "#F00"},       {"green", "#008000"},
        {"orange", "#FFA500"}, {"blue", "#00F"},  {"yellow", "#FF0"},  {"purple", "#800080"},
    };
    for (const auto& [name, code] : names) {
        if (EqualsIgnoringCase(text, name)) return Color::Parse(code);
    }
    return Color::Parse(text);
}

std::optional<float> ParseSize(std::string_view text, float current) {
    const bool isPercent = text.ends_with('%');
    const bool isStep = text.starts_with('+') || text.starts_with('-');
    if (isPercent) text.remove_suffix(1);
    if (text.starts_with('+')) text.remove_prefix(1);

    const auto number = ParseNumber(text);
    if (!number) return std::nullopt;
    // At a current size of 20, "40" gives 40, "150%" gives 30, "+10" gives 30, "-5" gives 15 and
    // "+50%" gives 30. The minus sign is left in the number, so a step down is added like a step
    // up.
    return Clamp((isStep ? current : 0) + *number * (isPercent ? current / 100 : 1), 0, MaxSize);
}

bool IsStyleTag(std::string_view name) {
    static constexpr std::string_view names[] = {"b", "i", "u", "sup", "sub", "color", "size", "link"};
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

/// False when the tag or its value means nothing.
bool Apply(const Tag& tag, TextStyle& style) {
    if (tag.name == "b") style.weight = FontWeight::Bold;
    if (tag.name == "i") style.isItalic = true;
    if (tag.name == "u") style.isUnderlined = true;
    if (tag.name == "sup" || tag.name == "sub") {
        // The rise must be computed before the size shrinks. At size 20, "sup" raises by 7.2 and
        // then sets the size to 13. Nested scripts add up.
        style.rise += style.size * (tag.name == "sup" ? SuperscriptRise : SubscriptRise);
        style.size *= ScriptScale;
    }
    if (tag.name == "color") {
        // An unreadable colour clears the one in `style`, so callers must try a tag on a copy
        // first.
        style.color = ParseColor(tag.value);
        return style.color.has_value();
    }
    if (tag.name == "size") {
        const auto size = ParseSize(tag.value, style.size);
        style.size = size.value_or(style.size);
        return size.has_value();
    }
    return IsStyleTag(tag.name);
}

class MarkupReader {
public:
    explicit MarkupReader(const TextStyle& base) : _style(base) { _result.baseStyle = base; }

    StyledText Read(std::string_view markup) && {
        while (!markup.empty()) {
            // The search skips the first character, so each piece has at least one byte and the
            // loop advances. In "1 < 2 <b>", the piece "< 2 " ends at another "<" and is therefore
            // text.
            const std::size_t end = markup.find_first_of("<>", 1);
            const bool isTag = markup[0] == '<' && end != std::string_view::npos && markup[end] == '>';
            if (isTag && Obey(ParseTag(markup.substr(1, end - 1)))) {
                markup.remove_prefix(end + 1);
            } else {
                const std::string_view text = markup.substr(0, end);
                Append(text);
                markup.remove_prefix(text.size());
            }
        }
        return std::move(_result);
    }

private:
    // The result tells `Read` whether to swallow the tag or to show it as it was written.
    bool Obey(const Tag& tag) {
        if (tag.name == "br" || tag.name == "br/" || tag.name == "br /") {
            Append("\n");
            return true;
        }
        return tag.name.starts_with('/') ? Close(tag.name.substr(1)) : Open(tag);
    }

    bool Open(const Tag& tag) {
        if (TextStyle trial = _style; !Apply(tag, trial)) return false;
        // Beyond the limit the oldest tag gives way, so its effect ends early but the newest ones
        // still work.
        if (_open.size() == MaxOpenTags) _open.erase(_open.begin());
        // `Restyle` points the style at the last link, so the link must be added before it runs.
        if (tag.name == "link") _result.links.push_back({tag.value});
        _open.push_back(tag);
        Restyle();
        return true;
    }

    bool Close(std::string_view name) {
        const auto latest =
            std::find_if(_open.rbegin(), _open.rend(), [&](const Tag& tag) { return tag.name == name; });
        // The base of a reverse iterator is the element after it, so `std::next` is needed to
        // erase the tag that was found.
        if (latest != _open.rend()) _open.erase(std::next(latest).base());
        Restyle();
        // A closing tag without an open partner disappears if its name is a style, as with "</b>",
        // and otherwise stays in the text.
        return IsStyleTag(name);
    }

    // Starting over lets tags close in any order.
    void Restyle() {
        _style = _result.baseStyle;
        // The order of opening matters, since sizes build on each other: "150%" and then "+10"
        // turns 20 into 40, and the reverse into 45.
        for (const Tag& tag : _open) {
            Apply(tag, _style);
            if (tag.name == "link") _style.link = std::ssize(_result.links) - 1;
        }
    }

    void Append(std::string_view text) {
        auto& runs = _result.runs;
        // A run starts when text arrives in a new style, not when a tag does, so "<b></b>" leaves
        // no empty run.
        if (runs.empty() || runs.back().style != _style) runs.push_back({_result.text.size(), _style});
        if (_style.link) _result.links[*_style.link].text += text;
        _result.text += text;
    }

    StyledText _result;
    std::vector<Tag> _open;
    TextStyle _style;
};

} // namespace

StyledText StyledText::Literal(std::string_view text, const TextStyle& style) {
    // There is one run from the start even if the text is empty, whereas empty markup gives none.
    return {RepairUtf8(text), style, {{0, style}}};
}

StyledText StyledText::FromMarkup(std::string_view markup, const TextStyle& style) {
    return MarkupReader(style).Read(RepairUtf8(markup));
}

} // namespace VRK
