#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/event/WEventDispatcher.h"
#include "platform/engine/base/Immortal.h"

namespace engine {
struct Image;
}

namespace tav {

inline constexpr char kEventTypeShareSuccess[] = "kEventTypeShareSuccess";

/// Shares a text and a picture through the UMeng share sheet, once `init` has succeeded.
class UMengShareHelper : public WEventDispatcher {
 public:
  /// A text for each share platform id.
  using PlatformTexts = std::map<int, std::string>;

  static UMengShareHelper* getInstance();

  /// Android uses only `appKey`, `platforms` and `platformKeys`.
  void init(int orientation, const char* appKey, const std::vector<int>& platforms, const PlatformTexts& platformKeys,
            const PlatformTexts& platformSecrets, const PlatformTexts& platformUrls);
  bool isEnabled() const { return _enabled; }
  /// `image` may be null.
  void share(const std::string& title, const std::string& text, const std::string& url, const engine::Image* image);
  /// Android returns from a share without a link, so there is nothing to handle.
  bool handleOpenURL(void* /*url*/) { return true; }

  void onShareSuccess();

 private:
  friend class engine::Immortal<UMengShareHelper>;
  UMengShareHelper() = default;

  bool _enabled = false;
};

}  // namespace tav
