#pragma once

#include <string>
#include <unordered_map>

#include "platform/engine/base/Ref.h"

namespace engine {

/// Counted objects by name.
template <class T>
class Cache {
 public:
  /// Null when there is none.
  Ref<T> find(const std::string& name) const {
    const auto found = _entries.find(name);
    return found == _entries.end() ? nullptr : found->second;
  }
  Ref<T> add(const std::string& name, Ref<T> object) { return _entries[name] = std::move(object); }
  /// The name that the object is kept under; empty when it is not kept here.
  std::string nameOf(const T* object) const {
    for (const auto& [name, entry] : _entries) {
      if (entry.get() == object) return name;
    }
    return "";
  }

  /// Spares whatever is also held elsewhere.
  void removeUnused() {
    std::erase_if(_entries, [](const auto& entry) { return entry.second->referenceCount() == 1; });
  }
  void clear() { _entries.clear(); }

 private:
  std::unordered_map<std::string, Ref<T>> _entries;
};

}  // namespace engine
