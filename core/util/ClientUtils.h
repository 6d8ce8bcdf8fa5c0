#pragma once

#include <cstdint>
#include <string>

#include "core/android/ResourceReads.h"
#include "core/util/Language.h"
#include "platform/engine/backend/TextRasterizer.h"
#include "platform/engine/base/Ref.h"

namespace engine {
class Label;
class Node;
class RenderTexture;
}  // namespace engine

namespace tav {

/// Facts about the device and the app, and small display helpers, the same on every platform.
/// What is returned by reference is worked out once and kept for the process, even when it is empty.
class ClientUtils : public ResourceReads {
 public:
  ClientUtils() = delete;

  static const std::string& getInternalCacheDirectory();
  static const std::string& getInternalDocumentDirectory();
  static const std::string& getInternalTempDirectory();
  static int64_t getInternalAvailSize();
  static bool rmdir(const std::string& path);
  /// This platform keeps resources nowhere but in its package, so nothing is ever found.
  static bool findResPath(const std::string& /*path*/, std::string& /*out*/, bool& /*inBundle*/) { return false; }

  static const std::string& getLocalizedAppName();
  static const std::string& getPackageName();
  static std::string createUDID();
  /// The device id: made on first use, and the same in every later run.
  static const std::string& getUDID();

  static const std::string& getSimCardISOCountryCode();
  static const std::string& getMobileISOCountryCode();
  static const std::string& getLocaleISOCountryCode();
  /// The SIM card's country, else the mobile network's, else the locale's.
  static const std::string& getISOCountryCode();
  static Language getLanguage();

  /// Time since the device booted, which the player cannot set.
  static int64_t sysUpTime();
  static int64_t sysUpTimeInMillis();

  static bool openURL(const std::string& url);
  static bool openAppLink();
  static void sendMail(const std::string& address, const std::string& subject, const std::string& body);
  /// Does nothing on this platform.
  static void keepScreenOn() {}

  /// Empty for a release platform whose store has no such link.
  static std::string getMarketAppUrlOnMobile(int releasePlatform, const std::string& appId);
  static std::string getMarketAppUrlOnBrowser(int releasePlatform, const std::string& appId);
  static const std::string& getMarketAppUrlOnMobile();
  static const std::string& getMarketAppUrlOnBrowser();

  /// A point of `rect`, a whole number of points from its origin.
  static engine::Vec2 randomPos(engine::Rect rect);

  /// Shrinks the font of a label that is wider than `width`.
  static void adjustFontSize(engine::Label* label, float width);
  /// Shrinks or grows the font until the label fills the width or the box, but not beyond `maxSize`.
  static void adjustFontSize(engine::Label* label, float width, float maxSize);
  static void adjustFontSize(engine::Label* label, float width, float height, float maxSize);
  /// The size of a label whose lines wrap at `width`.
  static engine::Size calcContentSize(const std::string& text, const std::string& font, float fontSize, float width,
                                      engine::HAlign hAlign, engine::VAlign vAlign);
  /// A text wrapped at `width` on a stretched picture that reaches `padding` beyond it. The node has the text's size.
  static engine::Ref<engine::Node> createScale9Text(const std::string& text, const std::string& font, float fontSize,
                                                    engine::Color color, engine::HAlign hAlign, engine::VAlign vAlign,
                                                    const std::string& image, float insetLeft, float insetTop,
                                                    float insetRight, float insetBottom, float padding, float width);

  /// A picture of the node's content size that shows the node as it is now, wherever it stands.
  static engine::Ref<engine::RenderTexture> snapshot(engine::Node* node);

  static void setCascadeColorEnabledRecursively(engine::Node* node, bool enabled);
  static void setCascadeOpacityEnabledRecursively(engine::Node* node, bool enabled);
};

}  // namespace tav
