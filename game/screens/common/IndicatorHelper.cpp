#include "game/screens/common/IndicatorHelper.h"

#include "game/screens/common/Popup.h"
#include "platform/engine/app/Director.h"

using namespace engine;

void IndicatorHelper::start(Node* parent) {
  if (!parent && isShowing()) return cancelTimeout();

  const auto sign = make<Sprite>("ui/main/load.png");
  sign->setPosition(winSize().center());
  sign->runAction(act::forever(act::rotateBy(1, -360)));
  tav::IndicatorLayer::start(sign, nullptr, parent, false, kPopupDim);
}

void IndicatorHelper::setLabel(const std::string& text, Color color) {
  constexpr float kMargin = 10;
  const auto label = make<ui::Text>(text, ui::TextStyle{"Arial", 15, color}.within(winSize().width - 2 * kMargin));
  label->setPosition(winSize().center() - Vec2(0, 35));
  tav::IndicatorLayer::setLabel(label);
}
