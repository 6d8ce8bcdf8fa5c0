#pragma once

#include "core/event/WEventDispatcher.h"

namespace tav {

inline constexpr char kEventTypeApplicationWillQuit[] = "kEventTypeApplicationWillQuit";

/// Tells that the player has confirmed the quit dialog, and sends the game to the background so that it saves.
class QuitDialogEventMan : public WEventDispatcher {
 public:
  static QuitDialogEventMan* getInstance();

  QuitDialogEventMan();

 private:
  static void onAppWillQuit(WEvent* event);
};

}  // namespace tav
