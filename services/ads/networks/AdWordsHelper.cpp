/*
 * Forwards a conversion report to the Java bridge through a stateless struct; the four values pass
 * unchanged, and nothing comes back to the caller.
 */
#include "services/ads/networks/AdWordsHelper.h"

#include "services/ads/networks/AdBridges.h"

namespace tav {
namespace {

struct AndroidAdWordsHelper {
  static void reportConversion(const std::string& conversionId, const std::string& label, const std::string& value,
                               bool repeatable) {
    tav_android_adwords_reportConversion(conversionId, label, value, repeatable);
  }
};

}  // namespace

// The value travels as text, so no number is parsed or rounded here.
void AdWordsHelper::reportConversion(const std::string& conversionId, const std::string& label,
                                     const std::string& value, bool repeatable) {
  AndroidAdWordsHelper::reportConversion(conversionId, label, value, repeatable);
}

}  // namespace tav
