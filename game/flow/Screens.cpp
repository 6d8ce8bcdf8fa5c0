#include "game/flow/Screens.h"

#include <algorithm>

#include "core/ui/ModalLayer.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/base/Immortal.h"
#include "platform/engine/scene/Scene.h"

namespace {

std::unique_ptr<Screens>& installed() {
  static engine::Immortal<std::unique_ptr<Screens>> screens;
  return *screens;
}

}  // namespace

void Screens::install(std::unique_ptr<Screens> screens) { installed() = std::move(screens); }

Screens* Screens::getInstance() { return installed().get(); }

engine::Scene* Screens::currentScene() {
  const engine::Director* director = engine::Director::getInstance();
  return director->nextScene() ? director->nextScene() : director->runningScene();
}

void Screens::present(const Popup& popup, engine::Node* parent) {
  if (!parent) parent = currentScene();
  if (!parent || !popup) return;
  if (dynamic_cast<const tav::ModalLayer*>(popup.get())) {
    parent->addChild(popup, tav::kModalZOrder);
    return;
  }
  // A screen opens its popups on its own layer as well as on the scene, so what flies over a scene goes onto that
  // layer, beneath both kinds.
  const auto& children = parent->children();
  const auto layer = std::ranges::find_if(children.rbegin(), children.rend(), [](const auto& child) {
    return child->zOrder() < tav::kDecorationZOrder && dynamic_cast<const engine::Layer*>(child.get());
  });
  const bool onScene = dynamic_cast<const engine::Scene*>(parent) && layer != children.rend();
  (onScene ? layer->get() : parent)->addChild(popup, tav::kDecorationZOrder);
}
