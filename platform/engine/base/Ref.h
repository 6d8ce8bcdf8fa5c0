#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of the engine's shared objects, which are made by make() and live while a Ref holds them. Main thread only.
class RefCounted {
 public:
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  int referenceCount() const { return _references; }
  /// How many counted objects exist; it grows when something leaks.
  static int liveCount() { return _live; }

 protected:
  RefCounted() { ++_live; }
  virtual ~RefCounted() { --_live; }

 private:
  template <class>
  friend class Ref;

  void retain() { ++_references; }
  void release() {
    if (--_references == 0) destroy();
  }
  void destroy();

  // Starts with make()'s own reference, so a constructor may hand out handles to `this`.
  int _references = 1;
  static inline std::atomic<int> _live = 0;
};

/// A counted handle. Any pointer to a live counted object converts to one.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object) {
    if (_object) _object->RefCounted::retain();
  }
  Ref(const Ref& other) : Ref(other._object) {}
  Ref(Ref&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}
  ~Ref() {
    if (_object) _object->RefCounted::release();
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(_object, other._object);
    return *this;
  }

  T* get() const { return _object; }
  T* operator->() const { return _object; }
  T& operator*() const { return *_object; }
  explicit operator bool() const { return _object != nullptr; }
  friend bool operator==(const Ref& ref, const T* object) { return ref._object == object; }
  bool operator==(const Ref&) const = default;

 private:
  template <class Made, class... Args>
  friend Ref<Made> make(Args&&... args);

  T* _object = nullptr;
};

template <class Made, class... Args>
Ref<Made> make(Args&&... args) {
  Ref<Made> made;
  made._object = new Made(std::forward<Args>(args)...);
  return made;
}

}  // namespace engine
