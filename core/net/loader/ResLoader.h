#pragma once

#include <string>

#include "core/net/loader/URLLoader.h"

namespace tav {

inline constexpr char kEventTypeResSaveFailed[] = "kEventTypeResSaveFailed";

/// A loader that saves the answer, as it was transferred, before it completes. When that fails it raises
/// kEventTypeResSaveFailed instead, and does not delete itself.
class ResLoader : public URLLoader {
 public:
  ResLoader(bool saveToFile, std::string savePath) : _saveToFile(saveToFile), _savePath(std::move(savePath)) {}

  void onResponseSuccess(const HttpReq& request, const std::string& answer) override;

  /// The failed attempts, as counted by the owner.
  int tries = 0;

 private:
  bool _saveToFile;
  std::string _savePath;
};

}  // namespace tav
