#include "platform/engine/app/Director.h"

#include <utility>

#include "platform/engine/audio/Audio.h"
#include "platform/engine/resource/SpriteFrameCache.h"
#include "platform/engine/resource/TextureCache.h"
#include "platform/engine/scene/Renderer.h"

namespace engine {

Director* Director::getInstance() {
  static Immortal<Director> instance;
  return instance.get();
}

void Director::replaceScene(Ref<Scene> scene) {
  if (const Ref<Scene> discarded = std::exchange(_nextScene, std::move(scene))) discarded->cleanUp();
}

void Director::update(float seconds) {
  if (_nextScene) switchScene();

  // The handles keep each node alive through its callbacks, whatever they remove.
  std::vector<Ref<Node>> busyNodes;
  if (_scene) _scene->beginFrame(busyNodes);
  _scheduler.beginFrame();

  _scheduler.update(seconds);
  for (const Ref<Node>& node : busyNodes) node->advance(seconds);
}

void Director::draw(Graphics& graphics) {
  graphics.beginFrame(_view.viewport(), _view.designSize);
  if (!_scene) return;

  Renderer renderer(graphics, _view.pixelsPerPoint());
  _scene->visit(renderer, {});
  renderer.flush();
}

void Director::purgeCachedData() {
  SpriteFrameCache::getInstance()->removeUnused();
  TextureCache::getInstance()->removeUnused();
  Audio::getInstance()->removeUnused();
}

void Director::switchScene() {
  _input.touchCancelled();
  if (const Ref<Scene> old = std::exchange(_scene, nullptr)) {
    old->leave();
    old->cleanUp();
  }
  _scene = std::exchange(_nextScene, nullptr);
  _scene->enter();
  _scene->appear();
}

}  // namespace engine
