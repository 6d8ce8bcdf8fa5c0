#pragma once

#include "platform/engine/scene/ClippingNode.h"

namespace engine {

/// A window onto a larger node, which the finger drags along one axis and which glides on when it lets go.
/// It stops at the content's edges, and shares its touches so that what lies beneath still gets taps.
class ScrollView : public ClippingNode {
 public:
  enum class Axis { kHorizontal, kVertical };

  /// `content` has its content size by now, and is anchored at its origin. The view starts at its top left corner.
  ScrollView(Size viewSize, const Ref<Node>& content, Axis axis);

  /// The position of the content's origin in the view.
  Vec2 contentOffset() const { return _content->position(); }
  void setContentOffset(Vec2 offset);

 protected:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch&) override { unschedule(kMotion); }

 private:
  static constexpr std::string_view kMotion = "motion";

  void measureSpeed(float seconds);
  void glide(float seconds);

  Ref<Node> _content;
  Axis _axis;
  Vec2 _draggedThisFrame;
  Vec2 _speed;
};

}  // namespace engine
