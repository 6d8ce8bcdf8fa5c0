#pragma once

#include <map>
#include <string>

#include "core/stream/BinaryStream.h"

namespace tav {

/// The library's own key-value store: an enciphered private file, mirrored to external storage so that it outlives
/// the clearing of the app's data. For the main thread.
class WUserDefault {
 public:
  static WUserDefault* getInstance();

  WUserDefault();

  /// False, with `value` unchanged, when the key is missing or holds no value of that type.
  template <class Value>
  bool get(const std::string& key, Value& value) const {
    const auto entry = _values.find(key);
    if (entry == _values.end()) return false;
    try {
      entry->second.beginRead();
      value = entry->second.template pop<Value>();
      return true;
    } catch (const BinaryStreamException&) {
      return false;
    }
  }

  /// Saves at once.
  template <class Value>
  void put(const std::string& key, const Value& value) {
    _values[key] = BinaryStream() << value;
    saveData();
  }

  void readData();
  void saveData() const;

 private:
  bool readFrom(const std::string& path);

  std::string _primaryPath;
  std::string _mirrorPath;
  std::map<std::string, BinaryStream> _values;
};

}  // namespace tav
