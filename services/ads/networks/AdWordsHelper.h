#pragma once

#include <string>

namespace tav {

/// Reports to AdWords that one of its ads led to this install.
class AdWordsHelper {
 public:
  static void reportConversion(const std::string& conversionId, const std::string& label, const std::string& value,
                               bool repeatable);
};

}  // namespace tav
