#pragma once

#include <string>

namespace engine {
struct Image;
}

namespace tav {

/// Saves a picture in the temporary directory, where the Java part can pick it up, and returns its path. The path is
/// returned also when saving fails: the share then goes on without the picture.
std::string saveSharedImage(const engine::Image& image, const std::string& fileName);

}  // namespace tav
