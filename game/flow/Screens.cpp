#include "game/flow/Screens.h"

#include "core/ui/ModalLayer.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/base/Immortal.h"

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
  if (parent && popup) parent->addChild(popup, tav::kModalZOrder);
}
