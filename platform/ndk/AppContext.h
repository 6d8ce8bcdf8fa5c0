#pragma once

#include <memory>
#include <string>

#include "platform/ndk/AssetManager.h"

namespace ndk {

/// What the Java part tells the library about the installed app.
struct AppContext {
  std::string packageName;
  std::string packagePath;
  /// The app's private files, without a trailing "/".
  std::string dataDirectory;
  /// Empty unless the launcher was given one.
  std::string gateAddress;
  /// Null when the package could not be opened.
  std::unique_ptr<AssetManager> assets;
};

/// Filled before the engine starts, and only read afterwards.
AppContext& appContext();

}  // namespace ndk
