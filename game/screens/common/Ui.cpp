/*
 * Builds the nodes that screens are laid out with: sprites, labels, buttons and sheet animations.
 * Most builders make an element and hand it to add(), which sets anchor and position; items that
 * can be tapped go through addInMenu() instead, where the menu takes the position. Text fits
 * itself to its style each time its text changes, so callers need not measure it.
 */
#include "game/screens/common/Ui.h"

#include <utility>

#include "core/ui/AnimationMan.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/resource/SpriteFrameCache.h"

namespace ui {

using namespace engine;

namespace {

constexpr Color kPressedTint{200, 200, 200};
constexpr float kSmallestFontSize = 6;

}  // namespace

Node* addGroup(Node* parent, int z) { return parent->addChild(make<Node>(), z); }

Node* addLayoutRoot(Node* parent) {
  // Only the height is centred: a window 568 high lifts the origin by 44, and x stays 0.
  return add(parent, make<Node>(), {0, (winSize().height - kDesignSize.height) / 2, anchor::kBottomLeft});
}

Sprite* addSprite(Node* parent, const std::string& file, Place place) { return add(parent, make<Sprite>(file), place); }

CharMapLabel* addDigits(Node* parent, std::string text, const CharMap& map, Place place) {
  return add(parent, make<CharMapLabel>(std::move(text), map), place);
}

TextStyle TextStyle::boxed(Size area, HAlign across, VAlign down) const {
  // The width limit is left out and falls back to 0, which turns it off. Likewise within() drops
  // the box, so of the two the last one called counts.
  return {font, size, color, area, across, down};
}

TextStyle TextStyle::within(float width) const {
  return {.font = font, .size = size, .color = color, .maxWidth = width};
}

Text::Text(std::string text, const TextStyle& style)
    : Label(TextBlock{"", style.font, style.size, style.box, style.horizontal, style.vertical}), _style(style) {
  setColor(style.color);
  show(std::move(text));
}

void Text::show(std::string text) {
  if (text == this->text()) return;
  setText(std::move(text));
  // Measuring must begin at the full size, or a short text would keep the small size of a long one
  // before it.
  setFontSize(_style.size);
  if (_style.maxWidth > 0 && textSize().width > _style.maxWidth) {
    // A text 100 wide at size 20 with a limit of 80 is set at 16.
    setFontSize(_style.size * _style.maxWidth / textSize().width);
  }
  fitHeight(contentSize().height);
}

// Goes down one point at a time and stops once the size is 6 or less, so a very long text may
// still be taller than `height`.
void Text::fitHeight(float height) {
  while (textSize().height > height && fontSize() > kSmallestFontSize) setFontSize(fontSize() - 1);
}

Text* addText(Node* parent, std::string text, const TextStyle& style, Place place) {
  return add(parent, make<Text>(std::move(text), style), place);
}

Callback withClick(Callback callback) {
  return [callback = std::move(callback)] {
    callback();
    playClick();
  };
}

Ref<MenuItemImage> makeButton(const ButtonLook& look, Callback callback) {
  // The pressed picture is then the normal file again, and only that second image gets the tint.
  const bool darkens = look.pressed.empty();
  auto button =
      make<MenuItemImage>(look.normal, darkens ? look.normal : look.pressed, look.disabled, std::move(callback));
  if (darkens) button->selectedImage()->setColor(kPressedTint);
  return button;
}

MenuItemImage* addButton(Node* parent, const ButtonLook& look, Place place, Callback callback) {
  return addInMenu(parent, makeButton(look, withClick(std::move(callback))), place);
}

MenuItem* addTapArea(Node* parent, Size size, Place place, Callback callback) {
  // Unlike addButton(), this adds no click sound; a caller who wants one wraps the callback in
  // withClick().
  return addInMenu(parent, make<MenuItem>(std::move(callback), size), place);
}

CaptionedButton addCaptionedButton(Node* parent, const char* picture, std::string caption, const TextStyle& style,
                                   Vec2 position, Callback callback) {
  // The space kept free at both sides together: a button 120 wide leaves 100 for the caption.
  constexpr float kRims = 20;
  MenuItemImage* item = addButton(parent, {picture, "", "ui/main/popup_btn_dis.png"}, position, std::move(callback));
  // The caption is a sibling of the button's menu, not its child, so moving or removing the button
  // leaves the caption where it is.
  return {item, addText(parent, std::move(caption), style.within(item->contentSize().width - kRims), position)};
}

void playSound(const std::string& file) { Audio::getInstance()->playEffect(file); }

host::DialogLook systemDialogLook() {
  return {.panel = "ui/main/dialog_bg.png",
          .panelBorder = 20,
          .mainButton = kGreenButton,
          .otherButton = kQuietButton,
          .buttonBorder = 17};
}

void playClick() { playSound("audio/btn_click.mp3"); }

Ref<Animation> loadAnimation(const std::string& sheet, float seconds) {
  // Without a shared animation the frames are loaded straight from the sheet.
  const Ref<Animation> shared = tav::AnimationMan::createAnimation(sheet);
  // A copy, because two screens may want the one sheet at different speeds.
  auto animation = make<Animation>(shared ? shared->frames : SpriteFrameCache::getInstance()->loadSheet(sheet));
  animation->setDuration(seconds);
  return animation;
}

Action playSheet(const std::string& sheet, float seconds) { return act::animate(*loadAnimation(sheet, seconds)); }

void addEffect(Node* parent, const std::string& sheet, float seconds, Place place, Callback onEnd) {
  const Ref<Animation> animation = loadAnimation(sheet, seconds);
  add(parent, make<Sprite>(animation->frames.front()), place)
      ->runAction(act::sequence({act::animate(*animation), act::call(std::move(onEnd)), act::removeSelf()}));
}

Ref<Sprite> makeLoopingSprite(const std::string& sheet, float secondsPerLoop) {
  const Ref<Animation> animation = loadAnimation(sheet, secondsPerLoop);
  auto sprite = make<Sprite>(animation->frames.front());
  // The loop belongs to the sprite, so callers only have to add it to a parent.
  sprite->runAction(act::forever(act::animate(*animation)));
  return sprite;
}

}  // namespace ui
