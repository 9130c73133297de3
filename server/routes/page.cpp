/*
 * Builds small web pages from HTML fragments around one shared style. Text from outside goes
 * through EscapeHtml first, since Page inserts its arguments as they are.
 */
#include "server/routes/page.h"

namespace VRK::Serving {

namespace {

constexpr std::string_view Style = R"(
body { margin: 0; min-height: 100vh; display: grid; place-items: center; font: 17px/1.5 Inter, sans-serif;
       color: #1B2140; background: radial-gradient(#39447A, #171C36) }
main { width: min(26em, 80vw); padding: 1.5em 2.5em 2em; border-radius: 20px; background: white }
label, input, button { display: block; box-sizing: border-box; width: 100%; font: inherit }
input, button { margin: .3em 0 1em; padding: .6em; border: 1px solid #C5CBE0; border-radius: 10px }
button { border: 0; font-weight: 600; color: white; background: #5466A1 }
[role=alert] { color: #C62828 }
)";

} // namespace

std::string EscapeHtml(std::string_view text) {
    std::string html;
    // Turns "a<b" into "a&#60;b". Bytes of other characters pass unchanged, so UTF-8 text stays
    // whole.
    for (const char c : text) html += Contains("&<>\"'", {&c, 1}) ? fmt::format("&#{};", int{c}) : std::string(1, c);
    return html;
}

Reply Page(std::string_view title, std::string_view content) {
    // The style goes in as an argument because its own braces would be read as fields in the
    // format string.
    return {fmt::format("<!doctype html><meta charset=utf-8><meta name=viewport content='width=device-width'>"
                        "<title>{0}</title><style>{1}</style><main><h1>{0}</h1>{2}</main>",
                        title, Style, content),
            "text/html; charset=utf-8"};
}

} // namespace VRK::Serving
