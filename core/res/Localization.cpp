#include "core/res/Localization.h"

#include <algorithm>

#include "core/util/ClientUtils.h"
#include "platform/engine/base/Immortal.h"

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
  return std::string(name).insert(std::min(name.rfind('.'), name.size()), "-" + _language);
}

bool Localization::addLocalizedStringFile(const std::string& name) {
  return parseLocalizedStringFile(getLocalizedFilePath(name));
}

bool Localization::addDefaultLocalizedStringFile() { return addLocalizedStringFile("Localized.strings"); }

std::string Localization::getLocalizedString(const std::string& key) const {
  const auto text = _texts.find(key);
  return text == _texts.end() ? key : text->second;
}

}  // namespace tav
