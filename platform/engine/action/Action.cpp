#include "platform/engine/action/Action.h"

#include <utility>

namespace engine {

void ActionRunner::run(Node& node, Action action, int tag) {
  _running.push_back(std::make_shared<Running>(Running{{node}, std::move(action), tag}));
}

void ActionRunner::stop(int tag) {
  for (const auto& running : _running) running->run.stopped |= running->tag == tag;
  dropStopped();
}

void ActionRunner::stopAll() {
  for (const auto& running : std::exchange(_running, {})) running->run.stopped = true;
}

void ActionRunner::update(float seconds) {
  bool anyFinished = false;
  for (const auto& running : std::exchange(_advancing, {})) {
    if (paused || running->run.stopped) continue;
    if (!running->step) running->step = running->action.start(running->run);
    float budget = seconds;
    if (running->step(budget)) running->run.stopped = anyFinished = true;
  }
  if (anyFinished) dropStopped();
}

void ActionRunner::dropStopped() {
  // Destroying a callback can destroy a node that stops more actions, so the list must be whole by then.
  const auto keepAlive = _running;
  std::erase_if(_running, [](const auto& running) { return running->run.stopped; });
}

}  // namespace engine
