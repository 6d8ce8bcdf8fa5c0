#pragma once

#include <map>
#include <set>
#include <string>

namespace tav {

/// The texts of the player's language, by key, and the names of that language's files.
class Localization {
 public:
  static Localization* getInstance();

  /// Chooses the device's language when it is supported, and the default language otherwise.
  void init(const std::set<std::string>& supportedLangs, const std::string& defaultLanguage);

  /// The code of the language chosen.
  const std::string& language() const { return _language; }

  /// "a/title.png" becomes "a/title-en.png".
  std::string getLocalizedFilePath(const std::string& name) const;

  /// A file that loads replaces all texts; one that is missing, empty or malformed changes nothing.
  bool addLocalizedStringFile(const std::string& name);
  bool addDefaultLocalizedStringFile();
  bool parseLocalizedStringFile(const std::string& path);

  bool hasLocalizedString(const std::string& key) const { return _texts.contains(key); }
  /// The key itself when it has no text, which is logged as missing once any texts are loaded.
  std::string getLocalizedString(const std::string& key) const;

 private:
  std::map<std::string, std::string> _texts;
  std::string _language;
};

/// Short for the text of `key` in the player's language.
inline std::string localized(const std::string& key) { return Localization::getInstance()->getLocalizedString(key); }

}  // namespace tav
