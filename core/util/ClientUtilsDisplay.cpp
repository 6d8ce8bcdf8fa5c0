/*
 * Picks random points, fits label fonts, measures wrapped text, sets text on a stretched picture,
 * takes snapshots and switches cascading for whole subtrees. The font overloads all end in
 * fitFont, which scales the font once by the ratio of the wanted size to the present one. That
 * ratio comes from contentSize, so a label needs its text and font before the call.
 */
#include <algorithm>

#include "core/util/ClientUtils.h"
#include "core/util/Random.h"
#include "platform/engine/scene/Label.h"
#include "platform/engine/scene/RenderTexture.h"
#include "platform/engine/widget/NineSliceSprite.h"

namespace tav {
namespace {

// The fraction is cut off, and max keeps the bound from going negative: an extent of 10.7 passes
// 9, one of 0.5 passes 0.
uint32_t randomOffset(float extent) { return Random::i32RandomUniform(std::max(static_cast<int>(extent) - 1, 0)); }

/// `room` is by how much the label could grow; below 1 it overflows. An empty label has infinite room.
void fitFont(engine::Label& label, float room, float maxSize) {
  const bool mayGrow = room > 1 && label.fontSize() < maxSize;
  // A label 200 wide in a width of 100 has room 0.5, so font 20 becomes 10. At 50 wide the room is
  // 2, and a maxSize of 30 holds the font at 30 instead of 40.
  if (room < 1 || mayGrow) label.setFontSize(std::min(label.fontSize() * room, maxSize));
}

void setRecursively(engine::Node& node, void (engine::Node::*set)(bool), bool value) {
  (node.*set)(value);
  for (const auto& child : node.children()) setRecursively(*child, set, value);
}

}  // namespace

engine::Vec2 ClientUtils::randomPos(engine::Rect rect) {
  return rect.origin + engine::Vec2{randomOffset(rect.size.width), randomOffset(rect.size.height)};
}

// With the present font size as the maximum, mayGrow is false, so the font can only shrink.
void ClientUtils::adjustFontSize(engine::Label* label, float width) { adjustFontSize(label, width, label->fontSize()); }

void ClientUtils::adjustFontSize(engine::Label* label, float width, float maxSize) {
  fitFont(*label, width / label->contentSize().width, maxSize);
}

void ClientUtils::adjustFontSize(engine::Label* label, float width, float height, float maxSize) {
  const engine::Size size = label->contentSize();
  fitFont(*label, std::min(width / size.width, height / size.height), maxSize);
}

engine::Size ClientUtils::calcContentSize(const std::string& text, const std::string& font, float fontSize, float width,
                                          engine::HAlign hAlign, engine::VAlign vAlign) {
  // The label lives until the end of this statement, by when its size has been copied into the
  // result.
  return engine::make<engine::Label>(engine::TextBlock{text, font, fontSize, {width, 0}, hAlign, vAlign})
      ->contentSize();
}

engine::Ref<engine::Node> ClientUtils::createScale9Text(const std::string& text, const std::string& font,
                                                        float fontSize, engine::Color color, engine::HAlign hAlign,
                                                        engine::VAlign vAlign, const std::string& image,
                                                        float insetLeft, float insetTop, float insetRight,
                                                        float insetBottom, float padding, float width) {
  const auto label = engine::make<engine::Label>(engine::TextBlock{text, font, fontSize, {width, 0}, hAlign, vAlign});
  label->setColor(color);
  const engine::Size size = label->contentSize();

  const auto background = engine::make<engine::NineSliceSprite>(image);
  background->setInsets({insetLeft, insetTop, insetRight, insetBottom});
  // The padding counts on both sides: a text of 100 by 20 with padding 8 gets a picture of 116 by
  // 36.
  background->setContentSize({size.width + 2 * padding, size.height + 2 * padding});

  auto node = engine::make<engine::Node>();
  // The padding is left out of the node's size, so a snapshot of that same node would be 100 by
  // 20, without room for the border.
  node->setContentSize(size);
  node->addChild(background)->setPosition(size.center());
  node->addChild(label)->setPosition(size.center());
  return node;
}

engine::Ref<engine::RenderTexture> ClientUtils::snapshot(engine::Node* node) {
  auto picture = engine::make<engine::RenderTexture>(node->contentSize());
  picture->capture(*node);
  return picture;
}

void ClientUtils::setCascadeColorEnabledRecursively(engine::Node* node, bool enabled) {
  setRecursively(*node, &engine::Node::setCascadesColor, enabled);
}

void ClientUtils::setCascadeOpacityEnabledRecursively(engine::Node* node, bool enabled) {
  setRecursively(*node, &engine::Node::setCascadesOpacity, enabled);
}

}  // namespace tav
