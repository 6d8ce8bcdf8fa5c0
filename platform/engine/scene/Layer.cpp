/*
 * Sizes a layer to the window when it is constructed, and paints a colour layer as one filled
 * rectangle.
 */
#include "platform/engine/scene/Layer.h"

#include "platform/engine/app/Director.h"
#include "platform/engine/scene/Renderer.h"

namespace engine {

Layer::Layer() {
  setContentSize(winSize());
  setAnchor(anchor::kCenter);
  setPlacedByOrigin(true);
}

ColorLayer::ColorLayer(Color fill) {
  setColor(fill);
  // setColor drops the alpha, so the opacity has to carry it.
  setOpacity(fill.a);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
  renderer.fillPolygon(state, corners({{}, contentSize()}), color());
}

}  // namespace engine
