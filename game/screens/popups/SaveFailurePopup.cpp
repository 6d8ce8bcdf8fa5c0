#include "game/screens/popups/SaveFailurePopup.h"

#include "core/res/Localization.h"
#include "core/util/Format.h"
#include "game/flow/LogicMan.h"

using namespace engine;
using tav::localized;

namespace {

/// The folder stands out from the words around it.
constexpr Color kFolderInk{31, 58, 120};

}  // namespace

void SaveFailurePopup::initUI() {
  Sprite* panel = addPanel("ui/main/save_failure_bg.png");
  const auto [width, height] = panel->contentSize();
  ui::addText(panel, localized("savefail.title"), ui::bold(20).within(170), {width / 2, height - 30});
  ui::addText(panel, localized("savefail.msg"), ui::bold(15, ui::kNoticeInk).boxed({222, 38}), {width / 2, 207});
  ui::addText(panel, _folder, ui::bold(13, kFolderInk).boxed({222, 46}), {width / 2, 161});
  ui::addText(panel, tav::formatText(localized("savefail.reason"), _reason),
              ui::bold(13, ui::kNoticeInk).boxed({222, 68}), {width / 2, 98});
  ui::addCaptionedButton(panel, ui::kGreenButton, localized("popup.ok"), ui::bold(20), {width / 2, 32},
                         [this] { closeBtnCallBack(); });
  addCloseButton(panel, {275, height - 12});
}

void SaveFailurePopup::closeBtnCallBack() {
  LogicMan::getInstance()->onSaveFailureSeen();
  quit();
}
