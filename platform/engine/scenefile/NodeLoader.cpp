/*
 * Creates nodes and copies scene file properties onto them. A loader's createNode() and apply()
 * are a pair: the subclass versions of apply() cast the node to the class they expect, set what is
 * special to it and then hand over to the base. A property that is absent leaves the node's own
 * default in place.
 */
#include "platform/engine/scenefile/NodeLoader.h"

#include <algorithm>

#include "platform/engine/scene/Label.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Sprite.h"
#include "platform/engine/widget/ControlButton.h"

namespace engine {
namespace {

constexpr float kDefaultFontSize = 12;

void applySize(Node& node, const NodeProperties& properties) {
  if (const auto size = properties.pair("size")) node.setContentSize({size->x, size->y});
}

}  // namespace

Ref<Node> NodeLoader::createNode() const { return make<Node>(); }

void NodeLoader::apply(Node& node, const NodeProperties& properties) const {
  applySize(node, properties);
  if (const auto position = properties.pair("position")) node.setPosition(*position);
  if (const auto anchor = properties.pair("anchor")) node.setAnchor(*anchor);
  if (const auto scale = properties.pair("scale")) node.setScale(*scale);
  if (const auto rotation = properties.number("rotation")) node.setRotation(*rotation);
  if (const auto color = properties.color("color")) node.setColor(*color);
  // Clamped as an integer first, so that a value outside the range ends at its nearest limit.
  if (const auto opacity = properties.integer("opacity")) node.setOpacity(std::clamp<int>(*opacity, 0, kOpaque));
  if (const auto visible = properties.integer("visible")) node.setVisible(*visible != 0);
  if (const auto tag = properties.integer("tag")) node.setTag(*tag);
}

Ref<Node> LayerLoader::createNode() const { return make<Layer>(); }

Ref<Node> SpriteLoader::createNode() const { return make<Sprite>(); }

void SpriteLoader::apply(Node& node, const NodeProperties& properties) const {
  // The image comes before the common properties because setting a frame resets the content size;
  // in this order a written "size" wins.
  if (const auto image = properties.text("image")) dynamic_cast<Sprite&>(node).setImage(*image);
  NodeLoader::apply(node, properties);
}

Ref<Node> ControlButtonLoader::createNode() const { return make<ControlButton>(); }

void ControlButtonLoader::apply(Node& node, const NodeProperties& properties) const {
  Ref<Label> title;
  // Without a title, "font" and "fontSize" are not read at all.
  if (const auto text = properties.text("title")) {
    title = make<Label>(*text, properties.text("font").value_or(""),
                        properties.number("fontSize").value_or(kDefaultFontSize));
  }
  Ref<NineSliceSprite> background;
  if (const auto image = properties.text("background")) {
    background = make<NineSliceSprite>(*image);
    // The size must reach the background before setLook(), which starts from the background's size
    // and lays out both parts in the result.
    applySize(*background, properties);
  }

  auto& button = dynamic_cast<ControlButton&>(node);
  button.setLook(title, background);
  // Throws BadSceneFile if there is an owner but it does not know the name; with no owner the
  // button just gets an empty callback.
  button.setCallback(properties.callback("onTap"));
  NodeLoader::apply(node, properties);
}

}  // namespace engine
