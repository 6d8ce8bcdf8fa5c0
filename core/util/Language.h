#pragma once

#include <string_view>

namespace tav {

/// The device languages that the library tells apart.
enum class Language {
  kEnglish,
  kSimplifiedChinese,
  kTraditionalChinese,
  kFrench,
  kItalian,
  kGerman,
  kSpanish,
  kDutch,
  kRussian,
  kKorean,
  kJapanese,
  kHungarian,
  kPortuguese,
  kArabic,
  kNorwegian,
  kPolish,
};

/// The language of a locale name such as "zh_TW"; English when it is none of the others.
Language languageOfLocale(std::string_view locale);

/// The code in the names of localized files, such as "zh-Hant".
std::string_view languageCode(Language language);

}  // namespace tav
