#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace engine {

/// Holds an object that is never destroyed, so that other threads can go on using it while the process exits.
/// Meant for the function-local static of a singleton; a class with a private constructor befriends it.
template <class T>
class Immortal {
 public:
  template <class... Args>
  explicit Immortal(Args&&... args) : _object(new (_storage) T(std::forward<Args>(args)...)) {}
  Immortal(const Immortal&) = delete;
  Immortal& operator=(const Immortal&) = delete;

  T* get() const { return _object; }
  T* operator->() const { return _object; }
  T& operator*() const { return *_object; }

 private:
  alignas(T) std::byte _storage[sizeof(T)];
  T* _object;
};

}  // namespace engine
