/*
 * Picks a language, builds file names from it, and serves texts from the last strings file that
 * loaded. init must come before the localized files are added, because their names contain the
 * language it chooses.
 */
#include "core/res/Localization.h"

#include <algorithm>

#include "core/res/StringsFile.h"
#include "core/util/ClientUtils.h"
#include "platform/engine/base/Immortal.h"
#include "platform/engine/resource/FileUtils.h"
#include "platform/engine/resource/Missing.h"

namespace tav {

Localization* Localization::getInstance() {
  static engine::Immortal<Localization> instance;
  return instance.get();
}

void Localization::init(const std::set<std::string>& supportedLangs, const std::string& defaultLanguage) {
  const std::string deviceLanguage(languageCode(ClientUtils::getLanguage()));
  _language = supportedLangs.contains(deviceLanguage) ? deviceLanguage : defaultLanguage;
}

std::string Localization::getLocalizedFilePath(const std::string& name) const {
  // Without a dot rfind gives npos, which the minimum turns into the end of the name: "title"
  // becomes "title-en".
  return std::string(name).insert(std::min(name.rfind('.'), name.size()), "-" + _language);
}

bool Localization::addLocalizedStringFile(const std::string& name) {
  return parseLocalizedStringFile(getLocalizedFilePath(name));
}

bool Localization::addDefaultLocalizedStringFile() { return addLocalizedStringFile("Localized.strings"); }

bool Localization::parseLocalizedStringFile(const std::string& path) {
  const auto content = engine::FileUtils::getInstance()->getDataFromFile(path);
  auto texts = content ? parseStringsFile(*content) : std::nullopt;
  if (texts) _texts = std::move(*texts);
  // Still true after the move above, which empties the map inside the optional but not the
  // optional itself.
  return texts.has_value();
}

std::string Localization::getLocalizedString(const std::string& key) const {
  const auto text = _texts.find(key);
  if (text != _texts.end()) return text->second;
  // An empty key is returned without a log line.
  if (!_texts.empty() && !key.empty()) engine::logMissing("text", key);
  return key;
}

}  // namespace tav
