/*
 * Reads a JSON file and lets callers step through it by key or index, turning a mismatch into an
 * exception that names the spot. `load` parses the document; the tables reached from it share its
 * ownership and lengthen the place by one step. Checks run on access, so a wrong table fails where
 * it is read.
 */
#include "tools/art/paint/Table.h"

#include <json/json.h>

#include <fstream>

namespace art {

Table::Table(std::shared_ptr<const Json::Value> value, std::string place)
    : _value(std::move(value)), _place(std::move(place)) {}

Table Table::load(const std::string& path) {
  const auto root = std::make_shared<Json::Value>();
  // The table shares `root` before it is filled, so its place can serve as the file's path and in
  // complaints; parsing then fills that same value.
  const Table table(root, "assets/art/" + path);
  std::ifstream file(table._place);
  table.require(file.is_open(), "cannot be opened; run from the project's root");
  std::string errors;
  const bool parsed = Json::parseFromStream(Json::CharReaderBuilder(), file, root.get(), &errors);
  table.require(parsed, errors);
  return table;
}

void Table::require(bool holds, const std::string& complaint) const {
  if (!holds) throw std::runtime_error(_place + " " + complaint);
}

bool Table::has(const std::string& key) const { return _value->isObject() && _value->isMember(key); }

Table Table::operator[](const std::string& key) const {
  require(has(key), "has no " + key);
  // Points at the child but shares ownership of the whole document, so a child may outlive the
  // table it came from. Reading `["a"][2]` ends its place in `:a:2`.
  return {{_value, &(*_value)[key]}, _place + ":" + key};
}

Table Table::operator[](int index) const {
  require(_value->isArray() && _value->isValidIndex(index), "has no element " + std::to_string(index));
  return {{_value, &(*_value)[index]}, _place + ":" + std::to_string(index)};
}

int Table::size() const {
  require(_value->isArray(), "is not an array");
  return static_cast<int>(_value->size());
}

bool Table::isNumber() const { return _value->isNumeric(); }

std::vector<Table> Table::rows() const {
  std::vector<Table> rows;
  for (int index = 0; index < size(); ++index) rows.push_back((*this)[index]);
  return rows;
}

std::string Table::text() const {
  require(_value->isString(), "is not a text");
  return _value->asString();
}

double Table::number() const {
  require(isNumber(), "is not a number");
  return _value->asDouble();
}

Color Table::color() const {
  const std::string hex = text();
  // Digits must be lower case, so `#FFC928` is refused. Six hex digits are left for `std::stoi`,
  // which can then neither throw nor exceed 0xffffff.
  require(hex.size() == 7 && hex[0] == '#' && hex.find_first_not_of("0123456789abcdef", 1) == std::string::npos,
          "is not a colour such as #ffc928");
  return std::stoi(hex.substr(1), nullptr, 16);
}

}  // namespace art
