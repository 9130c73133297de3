/*
 * Turns lines of text into calls on a Driver. The first word of a line is looked up in one table,
 * which holds the argument hint, the help text and the function to run, so that parsing, error
 * messages and help share the same entries. The functions read their own arguments and throw on
 * bad ones; RunScript adds the line number and stops there. Exceptions that the application logs
 * do not pass through these calls, so they are checked for separately after each step.
 */
#include "drive/script.h"

#include <istream>
#include <ostream>

#include "platform/base/error.h"
#include "platform/base/strings.h"

namespace VRK::Drive {
namespace {

/// One line of a script, after its first word.
struct Call {
    Driver& driver;
    std::ostream& out;
    std::string rest;
};

// Folding the blanks first makes "10  20" two words and not three. With 'x' as the separator,
// "1280x720" gives 1280 and 720. A wrong count of words takes the same way out as a word that is
// not a number.
template <std::size_t Count>
std::array<float, Count> NumbersIn(std::string_view text, char separator = ' ') {
    const auto words = Split(OnOneLine(text), separator);
    std::array<float, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) {
        const auto number = words.size() == Count ? ParseNumber(words[i]) : std::nullopt;
        // The limit keeps the callers' casts to int in range. It also lies below 2^24, up to which
        // a float holds every whole number exactly, so a monkey seed such as 9999999 arrives
        // unchanged.
        if (!number || std::abs(*number) > 1e7) throw Error("Expected {} number(s), not \"{}\"", Count, text);
        numbers[i] = static_cast<float>(*number);
    }
    return numbers;
}

void Drag(const Call& call) {
    const auto [x1, y1, x2, y2] = NumbersIn<4>(call.rest);
    call.driver.Drag({x1, y1}, {x2, y2});
}

void Scroll(const Call& call) {
    // Splits at the last blank, as the target may contain some itself: `"Human eye" -3` gives
    // `"Human eye"` and -3. RunLine has trimmed the rest, so the last blank is not a trailing one.
    const std::size_t blank = call.rest.rfind(' ');
    if (blank == std::string::npos) throw Error("Expected a target and a number of notches");
    call.driver.Scroll(std::string(Trim(call.rest.substr(0, blank))), NumbersIn<1>(call.rest.substr(blank))[0]);
}

void Resize(const Call& call) {
    const auto [width, height] = NumbersIn<2>(call.rest, 'x');
    call.driver.Resize(Vector2Int(width, height));
}

void Monkey(const Call& call) {
    const auto [seed, steps] = NumbersIn<2>(call.rest);
    call.driver.Monkey(static_cast<int>(seed), static_cast<int>(steps));
}

struct Step {
    std::string_view name;
    // More than a hint for the help: when it is empty, RunLine refuses a line that brings
    // arguments.
    std::string_view arguments;
    std::string_view meaning;
    void (*run)(const Call&);
};

constexpr Step Steps[] = {
    {"click", "TARGET", "clicks or taps it", [](const Call& call) { call.driver.Click(call.rest); }},
    {"hover", "TARGET", "moves the mouse onto it", [](const Call& call) { call.driver.Hover(call.rest); }},
    {"drag", "X1 Y1 X2 Y2", "in pixels from the top left, as in a picture", Drag},
    {"scroll", "TARGET NOTCHES", "turns the wheel over it: positive is up, negative down", Scroll},
    {"type", "TEXT", "types the rest of the line", [](const Call& call) { call.driver.Type(call.rest); }},
    {"key", "NAME", "such as Return, Escape, Left, Shift+Tab or Ctrl+A",
     [](const Call& call) { call.driver.Press(call.rest); }},
    {"wait", "SECONDS", "on the virtual clock", [](const Call& call) { call.driver.Wait(NumbersIn<1>(call.rest)[0]); }},
    {"resize", "WxH", "gives the screen a new size", Resize},
    {"expect", "TARGET", "waits until it is visible", [](const Call& call) { call.driver.Expect(call.rest); }},
    {"expect-gone", "TARGET", "waits until it is not", [](const Call& call) { call.driver.ExpectGone(call.rest); }},
    {"shot", "FILE.png", "saves a picture of the screen", [](const Call& call) { call.driver.Shot(call.rest); }},
    {"tree", "", "lists what is visible, with rectangles and texts",
     [](const Call& call) { call.out << call.driver.Tree() << std::flush; }},
    {"monkey", "SEED STEPS", "random input on what is visible; never quits the application", Monkey},
};

void RunLine(Driver& driver, std::string_view line, std::ostream& out) {
    // Without a blank, `find` gives npos and the whole line is the name, so a bare `tree` has an
    // empty rest.
    const std::string_view name = line.substr(0, line.find(' '));
    const std::string_view rest = Trim(line.substr(name.size()));
    const auto step =
        std::find_if(std::begin(Steps), std::end(Steps), [&](const Step& each) { return each.name == name; });
    if (step == std::end(Steps)) throw Error("There is no such step");
    // Both have to be empty or both filled: `tree now` is refused, and so is `click` alone.
    if (rest.empty() != step->arguments.empty()) throw Error("Expected: {} {}", step->name, step->arguments);
    step->run({driver, out, std::string(rest)});
}

} // namespace

void UnhandledErrors::ThrowIfAny() const {
    // The count is not reset, so after one logged error each later call throws too.
    if (_count > 0) throw Error("The application logged {} unhandled error(s)", _count.load());
}

void RunScript(Driver& driver, std::istream& script, std::ostream& out, const UnhandledErrors& errors) {
    int number = 1;
    // The increment in the loop's head also runs on `continue`, so skipped lines count and the
    // number matches the one an editor shows.
    for (std::string text; std::getline(script, text); ++number) {
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            RunLine(driver, line, out);
            // Inside the try block, so that a logged error carries the line of the step after
            // which it was noticed.
            errors.ThrowIfAny();
        } catch (const std::exception& failure) {
            throw Error("line {}: {}: {}", number, line, failure.what());
        }
    }
}

std::string DescribeSteps() {
    std::string text;
    for (const Step& step : Steps) {
        // Name and arguments are joined first, since the width of 24 applies to both together.
        text += fmt::format("  {:<24}{}\n", fmt::format("{} {}", step.name, step.arguments), step.meaning);
    }
    return text +
           "\nA TARGET is the end of an object's path (UserName/input_Login) or a visible text in double quotes.\n"
           "An unhandled error stops the script. A failure that the application handled and reported, such as a model "
           "that it refused, is only logged.\n";
}

} // namespace VRK::Drive
