#pragma once

#include "server/http/messages.h"

namespace VRK::Serving {

std::string EscapeHtml(std::string_view text);

/// A plain web page. Both arguments are HTML.
Reply Page(std::string_view title, std::string_view content);

} // namespace VRK::Serving
