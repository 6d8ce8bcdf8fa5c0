#pragma once

#include <unistd.h>

#include <utility>

namespace tav {

/// Owns the descriptor of a file or a socket, and closes it.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  /// A negative descriptor, which is how opening fails, makes an empty owner.
  explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, kNone)) {}
  FileDescriptor& operator=(FileDescriptor other) noexcept {
    std::swap(_descriptor, other._descriptor);
    return *this;
  }
  ~FileDescriptor() {
    if (*this) ::close(_descriptor);
  }

  int get() const { return _descriptor; }
  explicit operator bool() const { return _descriptor >= 0; }

 private:
  static constexpr int kNone = -1;

  int _descriptor = kNone;
};

}  // namespace tav
