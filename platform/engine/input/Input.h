#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/engine/input/Touch.h"
#include "platform/engine/scene/Node.h"

namespace engine {

enum class KeyCode { kBack = 6 };

/// Takes the host's touches, in design points, to the running scene's nodes, topmost first, and its keys to listeners.
class Input {
 public:
  using KeyListener = std::function<void(KeyCode)>;

  void touchBegan(Vec2 location);
  void touchMoved(Vec2 location);
  void touchEnded(Vec2 location);
  void touchCancelled();
  /// The running scene has changed: a finger on it lets go, but one on the overlay stays, for that lies above it all.
  void cancelSceneTouch();

  /// Listeners hear a key's release in ascending order of priority.
  void addKeyListener(int priority, KeyListener listener);
  /// While there is a captor, it alone hears the keys.
  void captureKeys(KeyListener captor) { _keyCaptor = std::move(captor); }
  void keyReleased(KeyCode key);

 private:
  void moveTo(Vec2 location);
  void tell(const std::vector<Ref<Node>>& claimants, void (Node::*handler)(const Touch&)) const;

  Touch _touch;
  std::vector<Ref<Node>> _claimants;
  bool _onOverlay = false;
  std::multimap<int, KeyListener> _keyListeners;
  KeyListener _keyCaptor;
};

}  // namespace engine
