#include "core/stream/JsonText.h"

#include <json/reader.h>
#include <json/writer.h>

namespace tav {

bool parseJson(std::string_view text, Json::Value& value) {
  if (text.empty()) return false;
  try {
    return Json::Reader().parse(text.data(), text.data() + text.size(), value, false);
  } catch (const Json::Exception&) {
    return false;
  }
}

std::string styledJson(const Json::Value& value) { return Json::StyledWriter().write(value); }

}  // namespace tav
