/*
 * Drives each frame: posted tasks run first, then a waiting scene takes over, then timers and
 * nodes advance, and the frame-end task comes last. Drawing visits the scene and then the overlay,
 * which therefore lies on top. Whether the game has ended is checked between these stages, since
 * any callback may end it.
 */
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
  // The discarded scene was never entered, so it is cleaned up without leave(). By then the new
  // one is already in place.
  if (const Ref<Scene> discarded = std::exchange(_nextScene, std::move(scene))) discarded->cleanUp();
}

void Director::setOverlay(Ref<Scene> overlay) {
  _input.touchCancelled();
  if (const Ref<Scene> old = std::exchange(_overlay, std::move(overlay))) old->removeFromParent();
  if (!_overlay) return;
  _overlay->enter();
  _overlay->appear();
}

void Director::post(std::function<void()> task) {
  const std::scoped_lock lock(_postedMutex);
  _posted.push_back(std::move(task));
}

void Director::runPostedTasks() {
  std::unique_lock lock(_postedMutex);
  // Tasks run from a list taken out under the lock, so they may call post() themselves; what they
  // post waits for the next frame.
  const auto tasks = std::exchange(_posted, {});
  lock.unlock();
  for (const auto& task : tasks) {
    if (hasEnded()) return;
    task();
  }
}

void Director::update(float seconds) {
  runPostedTasks();
  if (hasEnded()) return;
  if (_nextScene) switchScene();

  // The handles keep each node alive through its callbacks, whatever they remove.
  std::vector<Ref<Node>> busyNodes;
  // The nodes are gathered before any timer fires, so one that a timer makes busy gets no time
  // until the next frame.
  if (_scene) _scene->beginFrame(busyNodes);
  if (_overlay) _overlay->beginFrame(busyNodes);
  _scheduler.beginFrame();

  _scheduler.update(seconds);
  for (const Ref<Node>& node : busyNodes) {
    if (hasEnded()) return;
    node->advance(seconds);
  }
  if (_frameEnd && !hasEnded()) _frameEnd();
}

void Director::draw(Graphics& graphics) {
  // The viewport is rounded to whole pixels. Stretching the design area to fit it exactly would blur text.
  const Rect viewport = _view.viewport();
  // The size in points follows the rounded viewport: at 1.17 pixels a point, 640 points round to
  // 749 pixels, which is about 640.17 points.
  graphics.beginFrame(viewport, viewport.size * (1 / _view.pixelsPerPoint()));
  Renderer renderer(graphics, _view.pixelsPerPoint());
  if (_scene) _scene->visit(renderer, {});
  if (_overlay) _overlay->visit(renderer, {});
  renderer.flush();
}

void Director::purgeCachedData() {
  SpriteFrameCache::getInstance()->removeUnused();
  TextureCache::getInstance()->removeUnused();
  Audio::getInstance()->removeUnused();
}

void Director::switchScene() {
  _input.cancelSceneTouch();
  // runningScene() is null while the old scene leaves, and already returns the new one while that
  // enters.
  if (const Ref<Scene> old = std::exchange(_scene, nullptr)) {
    old->leave();
    old->cleanUp();
  }
  _scene = std::exchange(_nextScene, nullptr);
  _scene->enter();
  _scene->appear();
}

}  // namespace engine
