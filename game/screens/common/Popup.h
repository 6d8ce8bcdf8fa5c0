#pragma once

#include <utility>
#include <vector>

#include "core/ui/SlideModalLayer.h"
#include "game/data/event/EventMan.h"
#include "game/screens/common/Ui.h"

/// What the screen darkens to behind every popup.
inline constexpr engine::Color kPopupDim{0, 0, 0, 120};

/// The frame of a popup. `Self` takes what it shows in its constructor and lays itself out in initUI().
template <class Self, class Base = tav::SlideModalLayer>
class Popup : public Base {
 public:
  using Base::Base;

  template <class... Args>
  static engine::Ref<Self> create(engine::Color dim, Args&&... args) {
    auto popup = engine::make<Self>(std::forward<Args>(args)...);
    static_cast<Popup&>(*popup).init(dim);
    return popup;
  }

  /// Shows a new popup above everything else on `parent`.
  template <class... Args>
  static Self* open(engine::Node* parent, Args&&... args) {
    return parent->addChild(create(kPopupDim, std::forward<Args>(args)...), tav::kModalZOrder);
  }

 protected:
  virtual void initUI() = 0;

  /// Calls `reaction` for each such event on the game's bus, while the popup is on screen.
  template <class Event = tav::WEvent>
  void listen(const char* type, std::function<void(const Event&)> reaction) {
    _subscriptions.push_back(EventMan::getInstance()->subscribe(type, [this, reaction](tav::WEvent* event) {
      if (const auto* expected = dynamic_cast<const Event*>(event); expected && this->isRunning()) reaction(*expected);
    }));
  }

  /// The panel at the window's centre, on which the rest is laid out.
  engine::Sprite* addPanel(const std::string& file) { return ui::addSprite(this, file, this->contentSize().center()); }

  /// The round close button, which calls closeBtnCallBack().
  engine::MenuItemImage* addCloseButton(engine::Node* panel, ui::Place place) {
    return ui::addButton(panel, {"ui/main/close_btn_on.png"}, place, [this] { closeBtnCallBack(); });
  }

  virtual void closeBtnCallBack() {
    if constexpr (std::is_base_of_v<tav::SlideModalLayer, Base>) {
      this->quit();
    } else {
      this->removeFromParent();
    }
  }

 private:
  void init(engine::Color dim) {
    this->initWithColor(dim);
    initUI();
  }

  std::vector<tav::Subscription> _subscriptions;
};
