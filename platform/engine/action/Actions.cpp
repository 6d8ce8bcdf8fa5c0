/*
 * Builds actions from three parts: chain() plays steps in turn, together() plays them side by
 * side, and tween() feeds progress to an update function. Starting an action yields a new step
 * that holds the state of that run alone, so one action can run many times. A step subtracts the
 * time it used from the seconds it is given, and a chain hands the rest to its next action within
 * the same frame. Steps refer to their ActionRun, which must outlive them.
 */
#include "platform/engine/action/Actions.h"

#include <algorithm>
#include <utility>

#include "platform/engine/resource/Animation.h"
#include "platform/engine/scene/Sprite.h"
#include "platform/engine/widget/ProgressBar.h"

namespace engine::act {
namespace {

// Sixty float frames of 1/60 s must count as a second.
constexpr float kTolerance = 1e-4F;
// A lap count of -1 never reaches 0 because chain() does not count it down.
constexpr int kEndless = -1;

/// Runs `actions` one after another, `laps` times over.
Action chain(std::vector<Action> actions, int laps) {
  // Copies of the step and all runs share this one list, so it must stay const.
  auto shared = std::make_shared<const std::vector<Action>>(std::move(actions));
  return {[shared, laps](ActionRun& run) -> Action::Step {
    return [shared, &run, lapsLeft = laps, next = size_t{0}, step = Action::Step()](float& seconds) mutable {
      while (lapsLeft != 0) {
        // A lap resumed from an earlier frame may end without using time now, so only one that
        // begins in this call can count as timeless.
        const bool wholeLap = next == 0 && !step;
        const float before = seconds;
        // Clearing the step makes the next action start from the node's state at that moment. A
        // 0.5 s frame that ends a 0.2 s move leaves 0.3 s for what follows.
        for (; next < shared->size(); ++next, step = nullptr) {
          if (!step) step = (*shared)[next].start(run);
          // An unfinished step is kept for the next frame; after a stop, no later action may
          // start.
          if (!step(seconds) || run.stopped) return false;
        }
        next = 0;
        if (lapsLeft != kEndless) {
          --lapsLeft;
        } else if (wholeLap && seconds == before) {
          // Without this, forever() around a plain call() would loop here without end.
          return false;  // A lap that takes no time gets one turn a frame.
        }
      }
      return true;
    };
  }};
}

// A tween of no length finishes in its first step, so the effect happens once and uses none of the
// frame's time.
Action instant(std::function<void(Node&)> effect) {
  return tween(0, [effect = std::move(effect)](Node& node) { return [effect, &node](float) { effect(node); }; });
}

// Clamps before narrowing, so that 270 becomes 255 instead of wrapping to 14.
uint8_t channel(float from, float to, float t) {
  return static_cast<uint8_t>(std::clamp(std::lround(std::lerp(from, to, t)), 0L, 255L));
}

}  // namespace

Action sequence(std::vector<Action> actions) { return chain(std::move(actions), 1); }
// A negative count must become 0, or -1 would repeat endlessly. Zero laps finish at once without
// starting the action.
Action repeat(int times, Action action) { return chain({std::move(action)}, std::max(times, 0)); }
Action forever(Action action) { return chain({std::move(action)}, kEndless); }

Action together(std::vector<Action> actions) {
  return {[actions = std::move(actions)](ActionRun& run) -> Action::Step {
    std::vector<Action::Step> steps;
    steps.reserve(actions.size());
    for (const Action& action : actions) steps.push_back(action.start(run));

    return [steps = std::move(steps), &run](float& seconds) mutable {
      const float budget = seconds;
      for (Action::Step& step : steps) {
        float left = budget;
        if (!run.stopped && step(left)) step = nullptr;
        // Each action gets the whole frame, and the slowest decides what is left: of 0.5 s,
        // actions that need 0.2 and 0.4 s leave 0.1 s.
        seconds = std::min(seconds, left);
      }
      // Finished steps are only marked in the loop, as erasing there would break its iteration.
      std::erase(steps, nullptr);
      return steps.empty();
    };
  }};
}

Action tween(float seconds, std::function<TweenUpdate(Node&)> begin, Ease ease) {
  // Negative lengths and NaN become 0.
  const float duration = seconds > 0 ? seconds : 0;
  return {[duration, begin = std::move(begin), ease](ActionRun& run) -> Action::Step {
    return [duration, update = begin(run.node), ease, elapsed = 0.0F](float& budget) mutable {
      const float taken = std::min(budget, duration - elapsed);
      budget -= taken;
      elapsed += taken;
      const bool finished = elapsed + kTolerance >= duration;
      // Finishing skips the ease, which also avoids dividing by a duration of 0.
      update(finished ? 1 : ease(elapsed / duration));
      return finished;
    };
  }};
}

Action delay(float seconds) {
  return tween(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback) {
  return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
  return instant([](Node& node) { node.removeFromParent(); });
}

Action moveTo(float seconds, Vec2 target, Ease ease) {
  const auto begin = [target](Node& node) {
    // The path is fixed at the start, so this overrides whatever else moves the node.
    return [&node, from = node.position(), target](float t) { node.setPosition(lerp(from, target, t)); };
  };
  return tween(seconds, begin, ease);
}

Action moveBy(float seconds, Vec2 offset, Ease ease) {
  const auto begin = [offset](Node& node) {
    return [&node, from = node.position(), last = node.position(), offset](float t) mutable {
      // Movement by others since the last step shifts the origin. With an offset of 100 from 0,
      // halfway is 50; if something pushes the node to 60, it ends at 110.
      from += node.position() - last;
      last = from + offset * t;
      node.setPosition(last);
    };
  };
  return tween(seconds, begin, ease);
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target, Ease ease) {
  const auto begin = [=](Node& node) {
    return [=, &node, from = node.position()](float t) {
      // De Casteljau's construction interpolates between neighbouring points until one remains;
      // both halves of the second round use this point.
      const Vec2 middle = lerp(control1, control2, t);
      node.setPosition(lerp(lerp(lerp(from, control1, t), middle, t), lerp(middle, lerp(control2, target, t), t), t));
    };
  };
  return tween(seconds, begin, ease);
}

Action scaleTo(float seconds, float scale, Ease ease) { return scaleTo(seconds, {scale, scale}, ease); }

Action scaleTo(float seconds, Vec2 scale, Ease ease) {
  const auto begin = [scale](Node& node) {
    return [&node, from = node.scale(), scale](float t) { node.setScale(lerp(from, scale, t)); };
  };
  return tween(seconds, begin, ease);
}

Action rotateBy(float seconds, float degrees, Ease ease) {
  const auto begin = [degrees](Node& node) {
    return [&node, from = node.rotation(), degrees](float t) { node.setRotation(from + degrees * t); };
  };
  return tween(seconds, begin, ease);
}

Action fadeTo(float seconds, uint8_t opacity) {
  return tween(seconds, [opacity](Node& node) {
    return [&node, from = node.opacity(), opacity](float t) { node.setOpacity(channel(from, opacity, t)); };
  });
}

Action tintBy(float seconds, int red, int green, int blue) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.color()](float t) {
      // The target stays unclamped, so 200 raised by 100 reaches 250 halfway and then rests at
      // 255.
      const auto shift = [t](int value, int by) { return channel(value, value + by, t); };
      node.setColor({shift(from.r, red), shift(from.g, green), shift(from.b, blue)});
    };
  });
}

Action animate(const Animation& animation) {
  // An empty list has no frame to index below.
  if (animation.frames.empty()) return delay(0);

  auto frames = std::make_shared<const std::vector<Ref<SpriteFrame>>>(animation.frames);
  const auto count = static_cast<float>(frames->size());
  return tween(animation.delayPerFrame * count, [frames, count, restore = animation.restoresFrame](Node& node) {
    // Throws std::bad_cast when the action starts on a node that is no Sprite.
    auto& sprite = dynamic_cast<Sprite&>(node);
    return [=, &sprite, original = Ref(sprite.frame())](float t) {
      // With four frames, progress 0.5 picks index 2; at 1 the index would be 4, so it is capped
      // to 3.
      sprite.setFrame(t == 1 && restore ? original : (*frames)[static_cast<size_t>(std::min(t * count, count - 1))]);
    };
  });
}

Action progressFromTo(float seconds, float from, float to) {
  return tween(seconds, [from, to](Node& node) {
    return [&bar = dynamic_cast<ProgressBar&>(node), from, to](float t) { bar.setPercentage(std::lerp(from, to, t)); };
  });
}

}  // namespace engine::act
