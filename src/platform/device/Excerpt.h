#pragma once

#include <string>
#include <string_view>

namespace platform {

// `text` in double quotes for a log line: whole when short, else its first
// characters and its length, so that a huge stored text stays out of the log.
std::string QuotedExcerpt(std::string_view text);

}  // namespace platform
