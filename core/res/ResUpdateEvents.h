#pragma once

#include <string>

#include "core/event/WEvent.h"

namespace tav {

inline constexpr char kEventTypeResUpdateCheckStart[] = "kEventTypeResUpdateCheckStart";
inline constexpr char kEventTypeResUpdateComplete[] = "kEventTypeResUpdateComplete";
inline constexpr char kEventTypeResUpdateFailed[] = "kEventTypeResUpdateFailed";
inline constexpr char kEventTypeResUpdateStart[] = "kEventTypeResUpdateStart";
inline constexpr char kEventTypeResUpdateFileStart[] = "kEventTypeResUpdateFileStart";
inline constexpr char kEventTypeResUpdateFileComplete[] = "kEventTypeResUpdateFileComplete";
inline constexpr char kEventTypeResUpdateFileFailed[] = "kEventTypeResUpdateFileFailed";

/// A check begins.
struct ResUpdateCheckStartEvent : WEvent {
  ResUpdateCheckStartEvent() : WEvent(kEventTypeResUpdateCheckStart) {}
};

/// A check has ended well.
struct ResUpdateCompleteEvent : WEvent {
  explicit ResUpdateCompleteEvent(bool updated) : WEvent(kEventTypeResUpdateComplete), updated(updated) {}

  /// Whether new resources were installed.
  bool updated;
};

/// A check has failed.
struct ResUpdateFailedEvent : WEvent {
  ResUpdateFailedEvent() : WEvent(kEventTypeResUpdateFailed) {}
};

/// The downloads begin.
struct ResUpdateStartEvent : WEvent {
  ResUpdateStartEvent() : WEvent(kEventTypeResUpdateStart) {}
};

/// News of the download of one resource.
struct ResUpdateFileEvent : WEvent {
  ResUpdateFileEvent(std::string_view type, std::string path) : WEvent(type), path(std::move(path)) {}

  /// The resource's own path, not the mapped one.
  std::string path;
};

/// An attempt starts; each retry raises it again.
struct ResUpdateFileStartEvent : ResUpdateFileEvent {
  explicit ResUpdateFileStartEvent(const std::string& path) : ResUpdateFileEvent(kEventTypeResUpdateFileStart, path) {}
};

/// The file is downloaded and saved.
struct ResUpdateFileCompleteEvent : ResUpdateFileEvent {
  explicit ResUpdateFileCompleteEvent(const std::string& path)
      : ResUpdateFileEvent(kEventTypeResUpdateFileComplete, path) {}
};

/// The file has failed for good, and the check with it.
struct ResUpdateFileFailedEvent : ResUpdateFileEvent {
  explicit ResUpdateFileFailedEvent(const std::string& path)
      : ResUpdateFileEvent(kEventTypeResUpdateFileFailed, path) {}
};

}  // namespace tav
