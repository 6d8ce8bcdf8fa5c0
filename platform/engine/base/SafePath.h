#pragma once

#include <string_view>

namespace engine {

/// Whether a path from outside, such as a server's, stays below the folder that it is appended to: it is not empty
/// or absolute, and holds no ".." segment and no zero byte.
bool isSafeRelativePath(std::string_view path);

}  // namespace engine
