#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text that need no knowledge of language. Case and order for people are in platform/text.
namespace VRK {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces: "a,,b" has three, and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The number that the whole text spells, in any locale; none when it spells no finite one.
std::optional<long long> ParseInteger(std::string_view text, int base = 10);
std::optional<double> ParseNumber(std::string_view text);

} // namespace VRK
