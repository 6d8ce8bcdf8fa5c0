#pragma once

#include <string>

#include "core/ui/FlashModalLayer.h"
#include "game/screens/common/Popup.h"

/// A congratulation that slides in with a fanfare, pulses, and leaves by itself. However it leaves the screen, each
/// kind then hands the game back to the flow.
class WinFlash : public tav::SlideFlashModalLayer {
 protected:
  /// The message stands below the title, which is `titleY` above the panel's lower edge.
  void layOut(const std::string& headline, const std::string& message, float titleY);

 private:
  void willAppear() override;
  void doAppear() override;

  engine::Sprite* _panel = nullptr;
};

/// Holds back the spin's other results until it has gone.
class BigWinFlash : public Popup<BigWinFlash, WinFlash> {
  void initUI() override;
  void onExit() override;
};

/// Leads into the machine's bonus game.
class BonusWelcomeFlash : public Popup<BonusWelcomeFlash, WinFlash> {
  void initUI() override;
  void onExit() override;
};

/// Tells how many free spins wait, and starts them.
class FreeSpinWelcomeFlash : public Popup<FreeSpinWelcomeFlash, WinFlash> {
  void initUI() override;
  void onExit() override;
};
