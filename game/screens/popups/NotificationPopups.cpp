/*
 * Lays out a server message in a look chosen at compile time by the Layout parameter. initUI
 * places the fixed pieces first and then limits the message to the room between the two buttons. A
 * tap on the action button hands the config to NotificationMan before the popup quits.
 */
#include "game/screens/popups/NotificationPopups.h"

#include "game/flow/NotificationMan.h"

using namespace engine;

template <const NotificationLayout& Layout>
void NotificationPopupOf<Layout>::initUI() {
  Sprite* panel = this->addPanel(Layout.background);
  const Size size = panel->contentSize();
  const Vec2 top = size.at(anchor::kTop);

  if (Layout.showsTitle && !_config.displayTitle.empty()) {
    ui::addText(panel, _config.displayTitle, ui::bold(20, color::kBlack).within(210), top - Vec2(0, 20));
  } else {
    // Also reached by a layout that shows titles, when the message has none.
    ui::addSprite(panel, Layout.header, top - Vec2(0, 10));
  }
  if constexpr (Layout.logo != nullptr) ui::addSprite(panel, Layout.logo, {50, 80});
  ui::Text* message =
      ui::addText(panel, _config.displayMsg, ui::bold(Layout.messageSize, {101, 51, 19}).boxed(Layout.messageBox),
                  size.center() + Layout.messageOffset);
  const Node* action =
      ui::addCaptionedButton(panel, ui::kGreenButton, _config.displayButton, ui::bold(20),
                             size.at(anchor::kBottom) + Layout.buttonOffset, [this] { actionBtnCallBack(); })
          .item;
  const Node* close = this->addCloseButton(panel, {265, 145});

  // A long message fills its box down to the button and up to the close button; it is set smaller to stay clear of
  // both, about the same middle.
  const float middle = message->position().y;
  const float below = middle - (action->parent()->position().y + action->contentSize().height / 2);
  const float above = close->parent()->position().y - close->contentSize().height / 2 - middle;
  // The text keeps its middle, so the smaller room counts twice: with 30 below and 40 above, the
  // limit is 60, not 70.
  message->fitHeight(2 * std::min(below, above));
}

template <const NotificationLayout& Layout>
void NotificationPopupOf<Layout>::actionBtnCallBack() {
  NotificationMan::getInstance()->performAction(_config);
  this->quit();
}

// The member bodies live in this source file, so a new layout needs its own instantiation here or
// its users will not link.
template class NotificationPopupOf<kPlainNotification>;
template class NotificationPopupOf<kNewYearNotification>;
template class NotificationPopupOf<kDiscountNotification>;
