/*
 * Follows one touch from touchBegan() to its end or cancellation. The nodes that claim it at the
 * start are kept in _claimants, and later events go to them alone, wherever the finger moves.
 * Handlers may change the scene or the touch while they run, so the lists being walked are
 * separate from _claimants and hold references to their nodes.
 */
#include "platform/engine/input/Input.h"

#include <utility>

#include "platform/engine/app/Director.h"

namespace engine {
namespace {

// Children with a negative zOrder come before their parent, the others after it. Stopping at the
// first that is not negative relies on children() being in ascending zOrder.
void collectInDrawingOrder(Node& node, std::vector<Ref<Node>>& listeners) {
  const auto& children = node.children();
  auto child = children.begin();
  for (; child != children.end() && (*child)->zOrder() < 0; ++child) collectInDrawingOrder(**child, listeners);
  if (node.touchMode() != TouchMode::kOff) listeners.emplace_back(&node);
  for (; child != children.end(); ++child) collectInDrawingOrder(**child, listeners);
}

}  // namespace

void Input::touchBegan(Vec2 location) {
  // A touch that was never ended is cancelled first, so its claimants do not mix with the new
  // ones.
  touchCancelled();
  const Director& director = *Director::getInstance();
  _onOverlay = director.overlay() != nullptr;
  Scene* scene = _onOverlay ? director.overlay() : director.runningScene();
  // A scene that is about to be replaced must not act a second time.
  if (!scene || (!_onOverlay && director.nextScene())) return;

  _touch = {location, location, location};
  std::vector<Ref<Node>> listeners;
  collectInDrawingOrder(*scene, listeners);
  for (auto node = listeners.rbegin(); node != listeners.rend(); ++node) {
    if (!(*node)->isReachable(location) || !(*node)->onTouchBegan(_touch)) continue;
    _claimants.push_back(*node);
    if ((*node)->touchMode() == TouchMode::kSwallow) break;
  }
}

void Input::touchMoved(Vec2 location) {
  moveTo(location);
  // The copy keeps the walk valid when a handler cancels the touch, which empties _claimants.
  tell(std::vector(_claimants), &Node::onTouchMoved);
}

void Input::touchEnded(Vec2 location) {
  if (!_onOverlay && Director::getInstance()->nextScene()) return touchCancelled();
  // A finger that lifts at a new place is told as a move first, so claimants see the last step
  // before the end.
  if (location != _touch.location) touchMoved(location);
  // The list is emptied before the handlers run, so a cancellation from within one tells nobody a
  // second time.
  tell(std::exchange(_claimants, {}), &Node::onTouchEnded);
}

void Input::touchCancelled() { tell(std::exchange(_claimants, {}), &Node::onTouchCancelled); }

void Input::cancelSceneTouch() {
  if (!_onOverlay) touchCancelled();
}

void Input::addKeyListener(int priority, KeyListener listener) { _keyListeners.emplace(priority, std::move(listener)); }

void Input::keyReleased(KeyCode key) {
  // The copy lets a captor replace or remove itself through captureKeys() without being destroyed
  // while it runs.
  if (const KeyListener captor = _keyCaptor) return captor(key);
  for (const auto& [priority, listener] : _keyListeners) listener(key);
}

void Input::moveTo(Vec2 location) { _touch.previous = std::exchange(_touch.location, location); }

void Input::tell(const std::vector<Ref<Node>>& claimants, void (Node::*handler)(const Touch&)) const {
  for (const Ref<Node>& node : claimants) {
    if (node->isRunning()) (node.get()->*handler)(_touch);
  }
}

}  // namespace engine
