#pragma once

#include <functional>
#include <string>

#include "platform/engine/action/Actions.h"
#include "platform/engine/resource/Animation.h"
#include "platform/engine/scene/CharMapLabel.h"
#include "platform/engine/scene/Label.h"
#include "platform/engine/scene/Sprite.h"
#include "platform/engine/widget/Menu.h"
#include "platform/host/SystemDialog.h"

/// The screens' vocabulary. Each `add` puts one element on a parent and returns it, so that a screen's layout reads
/// as a table. The parent owns the element; the pointer is good for as long as it stays there.
namespace ui {

/// Every screen is laid out in this area.
inline constexpr engine::Size kDesignSize{320, 480};

struct Place {
  engine::Vec2 position;
  engine::Vec2 anchor = engine::anchor::kCenter;
  int z = 0;

  Place(auto x, auto y, engine::Vec2 anchor = engine::anchor::kCenter, int z = 0) : Place({x, y}, anchor, z) {}
  Place(engine::Vec2 position, engine::Vec2 anchor = engine::anchor::kCenter, int z = 0)
      : position(position), anchor(anchor), z(z) {}
};

template <class Child>
Child* add(engine::Node* parent, const engine::Ref<Child>& child, Place place) {
  child->setAnchor(place.anchor);
  child->setPosition(place.position);
  return parent->addChild(child, place.z);
}

/// A plain node, to hold others.
engine::Node* addGroup(engine::Node* parent, int z = 0);
/// A group whose origin is that of the design area, centred in the window's height.
engine::Node* addLayoutRoot(engine::Node* parent);
engine::Sprite* addSprite(engine::Node* parent, const std::string& file, Place place);
engine::CharMapLabel* addDigits(engine::Node* parent, std::string text, const engine::CharMap& map, Place place);

/// How a label is set: `ui::bold(18, kGreen).boxed({220, 100})`.
struct TextStyle {
  const char* font;
  float size;
  engine::Color color;
  engine::Size box;
  engine::HAlign horizontal = engine::HAlign::kCenter;
  engine::VAlign vertical = engine::VAlign::kCenter;
  float maxWidth = 0;

  /// Wraps the text in a box. A text too long for the box is set smaller.
  TextStyle boxed(engine::Size area, engine::HAlign across = engine::HAlign::kCenter,
                  engine::VAlign down = engine::VAlign::kCenter) const;
  /// Keeps one line within a width by setting it smaller.
  TextStyle within(float width) const;
};

constexpr TextStyle plain(float size, engine::Color color = engine::color::kWhite) {
  return {"Helvetica", size, color};
}
constexpr TextStyle bold(float size, engine::Color color = engine::color::kWhite) {
  return {"Helvetica-Bold", size, color};
}

/// A label that starts from its style's full size for every text, and shrinks only as far as that text needs.
class Text : public engine::Label {
 public:
  Text(std::string text, const TextStyle& style);
  void show(std::string text);
  /// Sets the text smaller until its lines take at most `height`, however tall its box.
  void fitHeight(float height);

 private:
  TextStyle _style;
};

Text* addText(engine::Node* parent, std::string text, const TextStyle& style, Place place);

/// A button's pictures. Without a pressed one it darkens under the finger; without a disabled one it stays as it is.
struct ButtonLook {
  std::string normal;
  std::string pressed;
  std::string disabled;
};

using Callback = engine::MenuItem::Callback;

/// Runs `callback`, then plays the click that buttons make.
Callback withClick(Callback callback);

engine::Ref<engine::MenuItemImage> makeButton(const ButtonLook& look, Callback callback);

/// Puts `item` alone in a menu of its own, which takes the position and is the item's parent; the item takes the
/// anchor.
template <class MenuType = engine::Menu, class Item>
Item* addInMenu(engine::Node* parent, const engine::Ref<Item>& item, Place place) {
  item->setAnchor(place.anchor);
  const auto menu = engine::make<MenuType>(engine::Ref<engine::MenuItem>(item));
  menu->setPosition(place.position);
  parent->addChild(menu, place.z);
  return item.get();
}

/// The usual button: pictures, a menu of its own and the click.
engine::MenuItemImage* addButton(engine::Node* parent, const ButtonLook& look, Place place, Callback callback);

/// An invisible button of the given size.
engine::MenuItem* addTapArea(engine::Node* parent, engine::Size size, Place place, Callback callback);

struct CaptionedButton {
  engine::MenuItemImage* item;
  Text* caption;
};

/// The looks of the buttons that popups write on.
inline constexpr char kGreenButton[] = "ui/main/popup_btn_on.png";
inline constexpr char kOrangeButton[] = "ui/main/popup_btn_on2.png";
inline constexpr char kBlueButton[] = "ui/main/popup_btn_on3.png";
/// For the refusal beside a button that takes or buys something.
inline constexpr char kQuietButton[] = "ui/main/popup_btn_quiet.png";
/// The frame and the buttons of the popups, for the questions that the system asks over the game.
host::DialogLook systemDialogLook();

/// A notice's message on its light field.
inline constexpr engine::Color kNoticeInk{96, 122, 45};

/// The usual button with a caption at its middle, which shrinks to fit it. It is grey while it is disabled.
CaptionedButton addCaptionedButton(engine::Node* parent, const char* picture, std::string caption,
                                   const TextStyle& style, engine::Vec2 position, Callback callback);

void playSound(const std::string& file);
void playClick();

/// A sheet's frames in order, spread over `seconds`. A missing sheet is logged and gives the placeholder.
engine::Ref<engine::Animation> loadAnimation(const std::string& sheet, float seconds);
/// Plays a sheet once in `seconds`.
engine::Action playSheet(const std::string& sheet, float seconds);
/// Plays a sheet once at a place, calls `onEnd`, and is gone.
void addEffect(engine::Node* parent, const std::string& sheet, float seconds, Place place, Callback onEnd);
/// A sprite that starts on a sheet's first frame and loops it for ever.
engine::Ref<engine::Sprite> makeLoopingSprite(const std::string& sheet, float secondsPerLoop);

}  // namespace ui
