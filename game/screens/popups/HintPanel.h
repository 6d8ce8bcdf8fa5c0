#pragma once

#include "core/res/Localization.h"
#include "game/screens/common/ItemLook.h"

// The small panel on which a popup asks before it does something.

inline constexpr char kHintPanel[] = "ui/main/item_use_hint_popup_bg.png";
inline constexpr engine::Vec2 kHintClosePosition{146, 112};

/// The message and the OK button. Returns the message.
inline ui::Text* addHint(engine::Node* panel, const std::string& message, ui::Callback onOk) {
  ui::Text* text =
      ui::addText(panel, message, ui::bold(12, ui::kItemTextColor).boxed({140, 44}, engine::HAlign::kLeft), {80, 85});
  ui::addCaptionedButton(panel, ui::kGreenButton, tav::localized("popup.ok"), ui::plain(18), {79, 30}, std::move(onOk));
  return text;
}
