#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/art/paint/Album.h"

namespace Json {
class Value;
}

namespace art {

/// A value in one of the JSON tables of assets/art. Asking for what is not there throws, naming the place.
class Table {
 public:
  /// `path` is below assets/art, in the folder of the group that reads it or in "paint".
  static Table load(const std::string& path);

  bool has(const std::string& key) const;
  Table operator[](const std::string& key) const;
  Table operator[](int index) const;
  /// The elements of an array.
  std::vector<Table> rows() const;
  int size() const;

  bool isNumber() const;
  std::string text() const;
  double number() const;
  /// From "#rrggbb".
  Color color() const;
  /// From ["English", "Chinese"].
  Words words() const { return {(*this)[0].text(), (*this)[1].text()}; }

 private:
  Table(std::shared_ptr<const Json::Value> value, std::string place);
  void require(bool holds, const std::string& complaint) const;

  std::shared_ptr<const Json::Value> _value;
  std::string _place;
};

}  // namespace art
