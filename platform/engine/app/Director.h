#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/engine/app/Scheduler.h"
#include "platform/engine/app/View.h"
#include "platform/engine/base/Immortal.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Scene.h"

namespace engine {

class Graphics;

/// Runs the scene. Each frame the host feeds input(), calls update() and, if it wants a picture, draw().
class Director {
 public:
  static Director* getInstance();

  /// Shows `scene` from the start of the next frame, discarding one that was still waiting for that.
  void replaceScene(Ref<Scene> scene);
  /// Null until the first frame.
  Scene* runningScene() const { return _scene.get(); }
  /// The scene that waits to replace the running one, or null.
  Scene* nextScene() const { return _nextScene.get(); }

  /// Shows the system's own scene above the game's, where it takes every touch; null takes it away.
  void setOverlay(Ref<Scene> overlay);
  Scene* overlay() const { return _overlay.get(); }

  /// Runs `task` at the start of the next frame. Any thread may call this.
  void post(std::function<void()> task);

  /// Ends the game at once: nothing more of it runs, not even the rest of the frame or of the event under way, and the
  /// host ends the process after this frame, also while the animation is stopped. Any thread may call this.
  void end(int exitCode = 0) {
    _exitCode = exitCode;
    _scheduler.halt();
  }
  bool hasEnded() const { return _exitCode != kRunning; }
  std::optional<int> exitCode() const { return hasEnded() ? std::optional(_exitCode.load()) : std::nullopt; }

  void update(float seconds);
  void draw(Graphics& graphics);
  /// Runs at the end of every update, after the timers and the actions, so it sees all that the frame draws.
  void setFrameEnd(std::function<void()> task) { _frameEnd = std::move(task); }

  /// Timers of objects that are not nodes; they outlive scenes.
  Scheduler& scheduler() { return _scheduler; }
  Input& input() { return _input; }
  View& view() { return _view; }
  Size winSize() const { return _view.designSize; }

  /// Pixels of a picture file to a design point.
  float contentScale() const { return _contentScale; }
  void setContentScale(float scale) { _contentScale = scale; }

  /// The host runs a frame this often, and none while the animation is stopped.
  float frameInterval() const { return _frameInterval; }
  void setFrameInterval(float seconds) { _frameInterval = seconds; }
  bool isAnimating() const { return _animating; }
  void startAnimation() { _animating = true; }
  void stopAnimation() { _animating = false; }

  /// Drops every cached frame, texture and sound that nothing is using.
  void purgeCachedData();

 private:
  friend class Immortal<Director>;
  Director() = default;

  /// No process can exit with this.
  static constexpr int kRunning = -1;

  void switchScene();
  void runPostedTasks();

  Ref<Scene> _scene;
  Ref<Scene> _nextScene;
  Ref<Scene> _overlay;
  std::mutex _postedMutex;
  std::vector<std::function<void()>> _posted;
  std::function<void()> _frameEnd;
  Scheduler _scheduler;
  Input _input;
  View _view;
  float _contentScale = 1;
  float _frameInterval = 1.0F / 60;
  bool _animating = true;
  std::atomic<int> _exitCode = kRunning;
};

/// The design area's size.
inline Size winSize() { return Director::getInstance()->winSize(); }

}  // namespace engine
