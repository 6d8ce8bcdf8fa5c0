#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

/// One run of an action on a node.
struct ActionRun {
  Node& node;
  /// Set when a callback has stopped the run; the steps after that callback must not happen.
  bool stopped = false;
};

/// Describes something that a node does over time. It is a plain value, which may run on many nodes at once.
/// Actions.h has the ways to make one.
struct Action {
  /// Takes what it needs from `seconds` and returns whether it has finished.
  using Step = std::function<bool(float& seconds)>;

  /// Called when the action's turn comes, so that it sets out from the node's state at that moment.
  std::function<Step(ActionRun&)> start;
};

/// The actions that one node is running.
class ActionRunner {
 public:
  void run(Node& node, Action action, int tag);
  void stop(int tag);
  void stopAll();
  bool empty() const { return _running.empty(); }

  /// Fixes which actions the next update() advances, so that one begun during a frame is not credited with its time.
  void beginFrame() { _advancing = _running; }
  void update(float seconds);

  bool paused = false;

 private:
  struct Running {
    ActionRun run;
    Action action;
    int tag;
    Action::Step step;
  };

  void dropStopped();

  std::vector<std::shared_ptr<Running>> _running;
  std::vector<std::shared_ptr<Running>> _advancing;
};

}  // namespace engine
