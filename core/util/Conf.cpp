#include "core/util/Conf.h"

#include <cstdlib>

#include "core/util/CommonUtils.h"
#include "platform/engine/base/Log.h"

namespace tav {
namespace {

std::string trimmed(std::string text) { return CommonUtils::trim(text); }

}  // namespace

bool Conf::loadConfig(const std::string& path) {
  std::string text;
  return CommonUtils::readFile(path, text) && loadContent(text);
}

bool Conf::loadContent(std::string_view text) {
  int lineNumber = 0;
  std::string section;
  return CommonUtils::readLinesFromContent(text, [&](std::string& line) {
    ++lineNumber;
    if (loadLine(CommonUtils::trim(line), section)) return true;
    engine::log("error:Conf::loadConfig, error in line ", lineNumber, " : '", line, "'");
    return false;
  });
}

const Conf::Section* Conf::getSection(const std::string& name) const {
  const auto section = _sections.find(name);
  return section == _sections.end() ? nullptr : &section->second;
}

void Conf::put(const std::string& section, const std::string& key, const std::string& value) {
  _sections[section][key] = value;
}

bool Conf::getString(const std::string& section, const std::string& key, std::string& out) const {
  const Section* values = getSection(section);
  if (values == nullptr || !values->contains(key)) return false;
  out = values->at(key);
  return true;
}

bool Conf::getInt(const std::string& section, const std::string& key, int& out) const {
  std::string text;
  if (!getString(section, key, text)) return false;
  out = std::atoi(text.c_str());
  return true;
}

bool Conf::getFloat(const std::string& section, const std::string& key, float& out) const {
  std::string text;
  if (!getString(section, key, text)) return false;
  out = static_cast<float>(std::strtod(text.c_str(), nullptr));
  return true;
}

bool Conf::loadLine(const std::string& line, std::string& section) {
  if (line.empty() || line.starts_with(';') || line.starts_with('#')) return true;

  if (line.starts_with('[')) {
    const size_t close = line.find(']');
    if (close == std::string::npos) return false;
    section = trimmed(line.substr(1, close - 1));
    _sections.try_emplace(section);
    return true;
  }

  const size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  const std::string key = trimmed(line.substr(0, equals));
  const std::string value = trimmed(line.substr(equals + 1));
  if (key.empty() || value.empty()) return false;
  put(section, key, value);
  return true;
}

}  // namespace tav
