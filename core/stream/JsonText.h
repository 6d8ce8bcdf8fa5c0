#pragma once

#include <json/forwards.h>

#include <string>
#include <string_view>

namespace tav {

/// Parses `text`, which may hold comments. False when it is no JSON or is nested deeper than the reader follows.
bool parseJson(std::string_view text, Json::Value& value);

/// The indented text of `value`, members in name order.
std::string styledJson(const Json::Value& value);

}  // namespace tav
