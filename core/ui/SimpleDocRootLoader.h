#pragma once

#include "core/ui/CustomSceneLoaderLibrary.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/scenefile/SceneReader.h"

namespace tav {

/// Loads scene files that may hold the toolkit's widgets. `size` is the root's parent's, and otherwise the window's.
/// Each operation returns null for a file that cannot be read.
class SimpleDocRootLoader {
 public:
  SimpleDocRootLoader() = delete;

  static engine::Ref<engine::Scene> loadScene(const std::string& file, engine::SceneOwner* owner) {
    return loadScene(file, engine::winSize(), owner);
  }
  static engine::Ref<engine::Scene> loadScene(const std::string& file, engine::Size size, engine::SceneOwner* owner) {
    return readerFor(owner).readScene(file, size);
  }

  static engine::Ref<engine::Node> loadNode(const std::string& file, engine::SceneOwner* owner) {
    return loadNode(file, engine::winSize(), owner);
  }
  static engine::Ref<engine::Node> loadNode(const std::string& file, engine::Size size, engine::SceneOwner* owner) {
    return readerFor(owner).readNode(file, size);
  }

 private:
  static engine::SceneReader readerFor(engine::SceneOwner* owner) {
    return {*CustomSceneLoaderLibrary::getLibrary(), owner};
  }
};

}  // namespace tav
