#include "core/util/Language.h"

#include <algorithm>
#include <array>

namespace tav {
namespace {

/// In the order of `Language`.
constexpr auto kCodes = std::to_array<std::string_view>(
    {"en", "zh-Hans", "zh-Hant", "fr", "it", "de", "es", "nl", "ru", "ko", "ja", "hu", "pt", "ar", "nb", "pl"});
static_assert(kCodes.size() == static_cast<size_t>(Language::kPolish) + 1);

constexpr auto kTraditionalLocales = std::to_array<std::string_view>({"zh_TW", "zh_HK", "zh_MO", "zh_Hant"});

}  // namespace

Language languageOfLocale(std::string_view locale) {
  const auto opensLocale = [locale](std::string_view prefix) { return locale.starts_with(prefix); };
  if (std::ranges::any_of(kTraditionalLocales, opensLocale)) return Language::kTraditionalChinese;
  if (opensLocale("zh")) return Language::kSimplifiedChinese;

  const auto* code = std::ranges::find_if(kCodes, opensLocale);
  return code == kCodes.end() ? Language::kEnglish : static_cast<Language>(code - kCodes.begin());
}

std::string_view languageCode(Language language) { return kCodes[static_cast<size_t>(language)]; }

}  // namespace tav
