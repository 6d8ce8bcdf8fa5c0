#pragma once

#include "platform/engine/action/Action.h"
#include "platform/engine/action/Ease.h"
#include "platform/engine/base/Color.h"
#include "platform/engine/base/Geometry.h"

namespace engine {

class Animation;

/// The actions, which compose:
///
///   coin->runAction(act::sequence({act::moveTo(0.4F, counter, ease::expoOut), act::removeSelf()}));
namespace act {

Action sequence(std::vector<Action> actions);
/// Runs the actions side by side, until the longest has finished.
Action together(std::vector<Action> actions);
Action repeat(int times, Action action);
Action forever(Action action);

Action delay(float seconds);
/// The node lives until `callback` returns, so it may capture the node as a plain pointer.
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

/// Calls `begin` when its turn comes, then what that returned with the eased progress, ending on exactly 1.
using TweenUpdate = std::function<void(float progress)>;
Action tween(float seconds, std::function<TweenUpdate(Node&)> begin, Ease ease = ease::linear);

Action moveTo(float seconds, Vec2 target, Ease ease = ease::linear);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset, Ease ease = ease::linear);
/// A cubic curve from where the node is; all three points are in its parent's space.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target, Ease ease = ease::linear);
Action scaleTo(float seconds, float scale, Ease ease = ease::linear);
Action scaleTo(float seconds, Vec2 scale, Ease ease = ease::linear);
/// Clockwise.
Action rotateBy(float seconds, float degrees, Ease ease = ease::linear);
Action fadeTo(float seconds, uint8_t opacity);
Action tintBy(float seconds, int red, int green, int blue);

/// For a Sprite: shows the frames once, with the delay that the animation has now.
Action animate(const Animation& animation);
/// For a ProgressBar; percentages run from 0 to 100.
Action progressFromTo(float seconds, float from, float to);

}  // namespace act
}  // namespace engine
