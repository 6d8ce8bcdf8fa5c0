#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tav {

/// INI-style settings: "key = value" lines under "[section]" headers, with ";" and "#" comment lines.
/// Keys above the first header belong to the section whose name is empty.
class Conf {
 public:
  using Section = std::map<std::string, std::string>;

  bool loadConfig(const std::string& path);
  /// Adds to what is held. A malformed line is logged and ends the reading; the lines above it stay.
  bool loadContent(std::string_view text);

  /// Null when there is no such section.
  const Section* getSection(const std::string& name) const;
  void put(const std::string& section, const std::string& key, const std::string& value);

  /// False, with `out` unchanged, when the key is missing. A value that is no number reads as 0.
  bool getString(const std::string& section, const std::string& key, std::string& out) const;
  bool getInt(const std::string& section, const std::string& key, int& out) const;
  bool getFloat(const std::string& section, const std::string& key, float& out) const;

 private:
  bool loadLine(const std::string& line, std::string& section);

  std::map<std::string, Section> _sections;
};

}  // namespace tav
