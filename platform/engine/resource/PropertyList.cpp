/*
 * Turns the top dictionary of an XML property list into a tree of values, which callers walk by
 * key and read as text or numbers.
 */
#include "platform/engine/resource/PropertyList.h"

#include <tinyxml.h>

#include <charconv>

namespace engine {
namespace {

std::string textOf(const TiXmlElement& element) { return element.GetText() ? element.GetText() : ""; }

PropertyList read(const TiXmlElement& element) {
  PropertyList value{textOf(element)};
  for (const TiXmlElement* key = element.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
    // A key takes the element right after it as its value, and a repeated key keeps the last one.
    if (const TiXmlElement* entry = key->NextSiblingElement()) value.entries[textOf(*key)] = read(*entry);
  }
  return value;
}

}  // namespace

PropertyList PropertyList::parse(const std::string& xml) {
  TiXmlDocument document;
  document.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
  const TiXmlElement* root = TiXmlHandle(&document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
  return root && !document.Error() ? read(*root) : PropertyList();
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
  // A shared empty value lets lookups be chained through entries that do not exist.
  static const PropertyList kEmpty;
  const auto found = entries.find(key);
  return found == entries.end() ? kEmpty : found->second;
}

float PropertyList::number(float fallback) const {
  // A failed conversion leaves `fallback` untouched, while "12px" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), fallback);
  return fallback;
}

}  // namespace engine
