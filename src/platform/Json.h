#pragma once

#include <string>
#include <string_view>

namespace platform {

// `text` as a JSON string literal, quotes included. UTF-8 passes through
// unchanged; control characters, quotes and backslashes are escaped.
std::string JsonString(std::string_view text);

}  // namespace platform
