#pragma once

#include <memory>

namespace desktop {

template <auto kRelease>
struct Releaser {
  void operator()(auto* handle) const { kRelease(handle); }
};

/// Owns a C library's object, which `kRelease` gives back.
template <class T, auto kRelease>
using Owned = std::unique_ptr<T, Releaser<kRelease>>;

}  // namespace desktop
