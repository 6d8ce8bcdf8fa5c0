/*
 * Keeps all settings as strings in a map, which is read from the settings file at first use and
 * written out whole at each change. Keys and values are quoted in the file, so spaces and quotes
 * in them survive.
 */
#include "platform/engine/app/UserSettings.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "platform/engine/backend/Backend.h"
#include "platform/engine/base/KeptFile.h"
#include "platform/engine/base/Log.h"

namespace engine {

UserSettings* UserSettings::getInstance() {
  static Immortal<UserSettings> instance;
  return instance.get();
}

UserSettings::UserSettings() {
  std::string text;
  if (backend().settingsFile.empty() || !readKeptFile(backend().settingsFile, text)) return;
  std::istringstream file(std::move(text));
  // Reading ends at the first incomplete pair, keeping those before it; a repeated key takes its
  // last value.
  for (std::string key, value; file >> std::quoted(key) >> std::quoted(value);) _values[key] = value;
}

int64_t UserSettings::getInteger(const std::string& key, int64_t fallback) const {
  const std::string text = getString(key, "");
  // A failed parse leaves the fallback untouched, whether the text is missing, no number or too
  // large. Only leading digits count, so "12abc" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), fallback);
  return fallback;
}

std::string UserSettings::getString(const std::string& key, const std::string& fallback) const {
  const auto found = _values.find(key);
  return found == _values.end() ? fallback : found->second;
}

void UserSettings::setString(const std::string& key, std::string value) {
  _values[key] = std::move(value);
  save();
}

void UserSettings::save() const {
  const std::string& path = backend().settingsFile;
  if (path.empty()) return;

  // The draft replaces the settings file only once it is complete, so a failed write leaves the
  // earlier settings.
  const std::string draft = path + ".new";
  std::ofstream file(draft);
  for (const auto& [key, value] : _values) file << std::quoted(key) << ' ' << std::quoted(value) << '\n';
  file.close();
  if (!file || std::rename(draft.c_str(), path.c_str()) != 0) log("error:UserSettings cannot write ", path);
}

}  // namespace engine
