#pragma once

#include <json/forwards.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace tav {

/// Past this depth a text is refused, long before the reader's own limit.
inline constexpr size_t kMaxJsonDepth = 64;
/// The most that the reader takes for one value, besides the bytes of its text.
inline constexpr size_t kJsonValueCost = 160;

/// Parses `text`, which may hold comments. False when it is no JSON, is nested deeper than kMaxJsonDepth, or would
/// build more than the decode budget allows: it draws its length and kJsonValueCost for each value, and has a budget
/// of its own when no decoding is under way.
bool parseJson(std::string_view text, Json::Value& value);

/// The indented text of `value`, members in name order.
std::string styledJson(const Json::Value& value);

}  // namespace tav
