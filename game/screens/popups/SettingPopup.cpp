/*
 * Lays out the settings panel and ties its two switches and two links to their actions. initUI
 * builds the rows through addSwitch and addLink and keeps the marks that addSwitch returns. A tap
 * on a switch goes through its callback to toggle, which changes the AudioSwitch and then the
 * mark, while the links go straight to ClientUtils.
 */
#include "game/screens/popups/SettingPopup.h"

#include <utility>

#include "core/res/Localization.h"
#include "core/util/ClientUtils.h"
#include "game/data/GameConfig.h"

using namespace engine;
using tav::ClientUtils;
using tav::localized;

void SettingPopup::initUI() {
  constexpr ui::TextStyle kHeading = ui::bold(20, {145, 99, 10});
  Sprite* panel = addPanel("ui/main/setting_bg.png");
  const auto [width, height] = panel->contentSize();

  ui::addText(panel, localized("setting.title"), ui::bold(25).within(160), {width / 2, height - 25});
  ui::addText(panel, localized("setting.account"), kHeading, {25, 312, anchor::kBottomLeft});
  ui::addText(panel, ClientUtils::getUDID(), ui::bold(11).within(240), {width / 2, 290});
  ui::addText(panel, localized("audio.title"), kHeading, {25, 242, anchor::kBottomLeft});
  _musicSelected = addSwitch(panel, 183, "audio.music", AudioSwitch::music(), [this] { toggleMusicCallBack(); });
  _soundSelected = addSwitch(panel, 130, "audio.sound", AudioSwitch::sound(), [this] { toggleSoundCallBack(); });
  addLink(panel, 75, "setting.feedback", localized("setting.feedback"), feedbackBtnCallBack);
  addLink(panel, 24, "setting.homepage", "Facebook", homepageBtnCallBack);
  addCloseButton(panel, {275, 375});
}

// The foot of the tap area is `y`, and the label and mark are placed from it. The sound row at 130
// is 53 high and so ends at 183, just where the music row begins; a taller area would make the two
// overlap.
Sprite* SettingPopup::addSwitch(Node* panel, float y, const char* textKey, AudioSwitch audio, ui::Callback toggle) {
  ui::addText(panel, localized(textKey), ui::bold(18), {27, y + 17, anchor::kBottomLeft});
  Sprite* mark = ui::addSprite(panel, "ui/main/selected.png", {235, y + 16, anchor::kBottomLeft});
  mark->setVisible(audio.isOn());
  ui::addTapArea(panel, {255, 53}, {15, y, anchor::kBottomLeft}, std::move(toggle));
  return mark;
}

void SettingPopup::toggleMusicCallBack() { toggle(AudioSwitch::music(), _musicSelected); }

void SettingPopup::toggleSoundCallBack() { toggle(AudioSwitch::sound(), _soundSelected); }

void SettingPopup::toggle(AudioSwitch audio, Sprite* mark) {
  ui::playClick();
  audio.set(!audio.isOn());
  // Reads the switch again after setting it, so the mark follows the state it reports.
  mark->setVisible(audio.isOn());
}

void SettingPopup::addLink(Node* panel, float y, const char* textKey, const std::string& caption,
                           ui::Callback callback) {
  // Only textKey is looked up here; caption is drawn as given, so a caller that wants it
  // translated must localize it first.
  ui::addText(panel, localized(textKey), ui::bold(18).within(108), {27, y + 5, anchor::kBottomLeft});
  ui::addInMenu(panel, ui::makeButton({ui::kOrangeButton}, std::move(callback)), {140, y, anchor::kBottomLeft});
  ui::addText(panel, caption, ui::bold(18).within(94), {197, y + 7, anchor::kBottom});
}

void SettingPopup::feedbackBtnCallBack() {
  ClientUtils::sendMail(gameConfig().feedbackEmail, "", "\n\nID: " + ClientUtils::getUDID());
}

void SettingPopup::homepageBtnCallBack() {
  // The second address is tried only when opening the first reports failure.
  if (!ClientUtils::openURL(gameConfig().facebookLikeURLInApp))
    ClientUtils::openURL(gameConfig().facebookLikeURLInSafari);
}
