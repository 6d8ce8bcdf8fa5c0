#pragma once

#include "core/res/Localization.h"
#include "core/ui/IndicatorLayer.h"
#include "tests/support/rig/SlotRig.h"

namespace test {

/// The game with the moves that a player makes in popups. Sandbox payments are accepted.
class PopupRig : public SlotRig {
 public:
  explicit PopupRig(const GameOptions& options = {.server = "{}"}) : SlotRig(options) {
    java().setReply("Dialog.button", "1");
  }

  /// Lets popups slide in and out.
  void settle() { run(0.5); }
  void choose(std::string_view picture) { tapAndSettle(this->picture(picture)); }
  void chooseText(const std::string& key) { tapAndSettle(label(tav::localized(key))); }
  bool shows(const std::string& key) const { return showsText(tav::localized(key)); }

  /// Two taps in quick succession, the second wherever the button has got to.
  void doubleTapText(const std::string& key) {
    const engine::Ref<engine::Node> caption = label(tav::localized(key));
    tap(caption.get());
    tap(boundsOf(caption.get()).center());
    settle();
  }

  void awaitPurchase() {
    runUntil([] { return !tav::IndicatorLayer::isShowing(); });
  }

  void openFromMenu(const std::string& key) {
    choose("main/menu_btn");
    chooseText(key);
  }

 private:
  void tapAndSettle(const engine::Node* node) {
    tap(node);
    settle();
  }
};

}  // namespace test
