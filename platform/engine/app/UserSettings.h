/*
 * Gives typed access to stored strings: booleans pass through integers and integers through
 * strings, so every change ends in the one setter that saves.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/base/Immortal.h"

namespace engine {

/// Small values that last from run to run. Each change is written at once.
class UserSettings {
 public:
  static UserSettings* getInstance();

  // Any integer but 0 reads as true.
  bool getBool(const std::string& key, bool fallback) const { return getInteger(key, fallback) != 0; }
  void setBool(const std::string& key, bool value) { setInteger(key, value); }
  int64_t getInteger(const std::string& key, int64_t fallback) const;
  void setInteger(const std::string& key, int64_t value) { setString(key, std::to_string(value)); }
  std::string getString(const std::string& key, const std::string& fallback) const;
  void setString(const std::string& key, std::string value);

 private:
  friend class Immortal<UserSettings>;
  UserSettings();

  void save() const;

  // Sorted by key, which is also the order of the lines in the file.
  std::map<std::string, std::string> _values;
};

}  // namespace engine
