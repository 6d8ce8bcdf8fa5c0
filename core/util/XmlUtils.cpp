/*
 * Looks up a child's text and builds the integer and boolean readers on that one lookup, so all
 * three agree on what is missing.
 */
#include "core/util/XmlUtils.h"

#include <tinyxml.h>

#include <cstdlib>

namespace tav {

const char* XmlUtils::getFirstChildElementText(const TiXmlElement* element, const char* name) {
  const TiXmlElement* child = element->FirstChildElement(name);
  return child == nullptr ? nullptr : child->GetText();
}

bool XmlUtils::getFirstChildElementInt(const TiXmlElement* element, const char* name, int& out) {
  const char* text = getFirstChildElementText(element, name);
  if (text == nullptr) return false;
  // Text without a leading number gives 0 and still counts as present; "12px" gives 12.
  out = std::atoi(text);
  return true;
}

bool XmlUtils::getFirstChildElementBool(const TiXmlElement* element, const char* name, bool& out) {
  int number = 0;
  if (!getFirstChildElementInt(element, name, number)) return false;
  out = number != 0;
  return true;
}

}  // namespace tav
