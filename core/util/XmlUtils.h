#pragma once

class TiXmlElement;

namespace tav {

/// Typed values of an element's first child of a given name. A child without text counts as missing, and a missing
/// one leaves `out` unchanged.
struct XmlUtils {
  static const char* getFirstChildElementText(const TiXmlElement* element, const char* name);
  static bool getFirstChildElementInt(const TiXmlElement* element, const char* name, int& out);
  /// The text is read as an integer, so "true" is false.
  static bool getFirstChildElementBool(const TiXmlElement* element, const char* name, bool& out);
};

}  // namespace tav
