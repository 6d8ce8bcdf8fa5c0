/*
 * Words two kinds of notice about a saved game and draws whichever one the popup was made with. A
 * static maker fills a Notice with localized texts and a callback, the constructor keeps it, and
 * initUI lays its four texts on one panel. Closing reports to LogicMan through that callback, so
 * the popup itself need not know which trouble it shows.
 */
#include "game/screens/popups/SaveFailurePopup.h"

#include "core/res/Localization.h"
#include "core/util/Format.h"
#include "game/flow/LogicMan.h"

using namespace engine;
using tav::localized;

namespace {

/// The path stands out from the words around it.
constexpr Color kFolderInk{31, 58, 120};

}  // namespace

SaveFailurePopup::Notice SaveFailurePopup::cannotSave(const std::string& folder, const std::string& reason) {
  return {.title = localized("savefail.title"),
          .message = localized("savefail.msg"),
          .path = folder,
          .detail = tav::formatText(localized("savefail.reason"), reason),
          .seen = [] { LogicMan::getInstance()->onSaveFailureSeen(); }};
}

SaveFailurePopup::Notice SaveFailurePopup::cannotRead(const std::string& keptAs) {
  // An empty keptAs changes two fields together: the path falls back to the data folder, and the
  // detail takes the "lost" text instead of the "kept" one.
  return {.title = localized("saveunread.title"),
          .message = localized("saveunread.msg"),
          .path = keptAs.empty() ? LogicMan::getInstance()->getDataPath() : keptAs,
          .detail = localized(keptAs.empty() ? "saveunread.lost" : "saveunread.kept"),
          .seen = [] { LogicMan::getInstance()->onUnreadSaveSeen(); }};
}

void SaveFailurePopup::initUI() {
  Sprite* panel = addPanel("ui/main/save_failure_bg.png");
  const auto [width, height] = panel->contentSize();
  ui::addText(panel, _notice.title, ui::bold(20).within(170), {width / 2, height - 30});
  ui::addText(panel, _notice.message, ui::bold(15, ui::kNoticeInk).boxed({222, 38}), {width / 2, 207});
  ui::addText(panel, _notice.path, ui::bold(13, kFolderInk).boxed({222, 46}), {width / 2, 161});
  ui::addText(panel, _notice.detail, ui::bold(13, ui::kNoticeInk).boxed({222, 68}), {width / 2, 98});
  ui::addCaptionedButton(panel, ui::kGreenButton, localized("popup.ok"), ui::bold(20), {width / 2, 32},
                         [this] { closeBtnCallBack(); });
  addCloseButton(panel, {275, height - 12});
}

void SaveFailurePopup::closeBtnCallBack() {
  // An empty std::function throws when called, so a notice without a callback is simply closed.
  if (_notice.seen) _notice.seen();
  quit();
}
