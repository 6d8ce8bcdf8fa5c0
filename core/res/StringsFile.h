#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tav {

/// The texts of a strings file, whose lines are `"key" = "text";` or comments. Nothing when any line is neither.
std::optional<std::map<std::string, std::string>> parseStringsFile(std::string_view content);

}  // namespace tav
