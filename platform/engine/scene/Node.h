#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/action/Action.h"
#include "platform/engine/app/Scheduler.h"
#include "platform/engine/base/Color.h"
#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/input/Touch.h"

namespace engine {

class Renderer;

/// Where a node is drawn, how faint and in what tint, as the result of all its ancestors.
struct DrawState {
  Transform transform;
  float opacity = 1;
  Color tint;
};

/// An element of the scene tree: a placed rectangle that owns its children and runs actions and timers while it is
/// part of the running scene. Any callback may add or remove any node, its own included.
class Node : public RefCounted {
 public:
  static constexpr int kNoTag = -1;

  Node() = default;
  ~Node() override;

  /// Returns the child, which lives until it is removed. It is drawn above its elders of the same z.
  template <class Child>
  Child* addChild(const Ref<Child>& child, int z = 0) {
    attach(child, z);
    return child.get();
  }
  /// Also cancels the actions and timers of the whole subtree, without their callbacks.
  virtual void removeFromParent();
  void removeAllChildren();
  /// Moves the node above its siblings of that z.
  void setZOrder(int z);
  int zOrder() const { return _zOrder; }
  Node* parent() const { return _parent; }
  /// In drawing order; those with a negative z are drawn behind the node itself.
  const std::vector<Ref<Node>>& children() const { return _children; }

  int tag() const { return _tag; }
  void setTag(int tag) { _tag = tag; }
  Node* childByTag(int tag) const;
  void removeChildByTag(int tag);

  /// Where the anchor lies in the parent's space.
  Vec2 position() const { return _position; }
  virtual void setPosition(Vec2 position) { _position = position; }
  /// The point, in fractions of the content size, about which the node scales and turns.
  Vec2 anchor() const { return _anchor; }
  void setAnchor(Vec2 anchor) { _anchor = anchor; }
  /// Makes position() that of the lower left corner, whatever the anchor.
  void setPlacedByOrigin(bool byOrigin) { _placedByOrigin = byOrigin; }
  Size contentSize() const { return _contentSize; }
  void setContentSize(Size size) { _contentSize = size; }
  Vec2 scale() const { return _scale; }
  void setScale(Vec2 scale) { _scale = scale; }
  void setScale(float scale) { _scale = {scale, scale}; }
  /// Degrees clockwise.
  float rotation() const { return _rotation; }
  void setRotation(float degrees) { _rotation = degrees; }

  Transform transformToParent() const;
  Transform transformToWorld() const;
  Vec2 toWorld(Vec2 local) const { return transformToWorld().apply(local); }
  Vec2 toLocal(Vec2 world) const { return transformToWorld().unapply(world); }
  bool contains(Vec2 world) const { return Rect{{}, _contentSize}.contains(toLocal(world)); }

  bool isVisible() const { return _visible; }
  void setVisible(bool visible) { _visible = visible; }
  /// Tints the node itself; the colour's alpha is ignored.
  Color color() const { return _color; }
  void setColor(Color color) { _color = color.withAlpha(kOpaque); }
  uint8_t opacity() const { return _opacity; }
  void setOpacity(uint8_t opacity) { _opacity = opacity; }
  /// Makes the children fade with the node, which they otherwise do not.
  void setCascadesOpacity(bool cascades) { _cascadesOpacity = cascades; }
  bool cascadesOpacity() const { return _cascadesOpacity; }
  /// Makes the node's colour tint its children too.
  void setCascadesColor(bool cascades) { _cascadesColor = cascades; }

  void runAction(Action action, int tag = kNoTag);
  void stopAction(int tag);
  void stopAllActions();
  bool hasActions() const;
  void setActionsPaused(bool paused);

  /// The node's own timers, which behave as the Scheduler's do.
  void schedule(std::string_view name, float interval, Scheduler::Callback callback);
  void scheduleOnce(std::string_view name, float delay, Scheduler::Callback callback);
  void scheduleEveryFrame(std::string_view name, Scheduler::FrameCallback callback);
  void unschedule(std::string_view name);

  TouchMode touchMode() const { return _touchMode; }
  void setTouchMode(TouchMode mode) { _touchMode = mode; }
  /// Whether a touch there can come to the node: it is running, shown, and no ancestor keeps the touch from it.
  bool isReachable(Vec2 world) const;

  bool isRunning() const { return _running; }
  void visit(Renderer& renderer, const DrawState& parentState);

 protected:
  /// The node has become part of the running scene; its children follow.
  virtual void onEnter() {}
  /// The node and its children have all entered.
  virtual void onAppear() {}
  /// Whether the children hear of the node's appearance; a node that merely comes back may keep it from them.
  virtual bool passesAppearanceOn() const { return true; }
  /// The node has left the running scene, after its children.
  virtual void onExit() {}

  /// Returns whether the node claims the touch; only then does it hear the rest of it.
  virtual bool onTouchBegan(const Touch&) { return false; }
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
  virtual void onTouchCancelled(const Touch&) {}
  /// Whether a touch there may come to the node's descendants.
  virtual bool admitsTouch(Vec2 /*world*/) const { return true; }

  /// Draws the node itself, in its own space.
  virtual void draw(Renderer&, const DrawState&) {}
  /// Draws the node and its children.
  virtual void drawTree(Renderer& renderer, const DrawState& state);

 private:
  friend class Director;
  friend class Input;

  /// Most nodes never move by themselves, so this is made on demand.
  struct Activity {
    ActionRunner actions;
    Scheduler timers;
  };

  Activity& activity();
  void attach(Ref<Node> child, int z);
  void insertByZ(Ref<Node> child);
  void forEachChild(void (Node::*step)());
  void enter();
  void appear();
  void leave();
  void cleanUp();
  void beginFrame(std::vector<Ref<Node>>& busyNodes);
  void advance(float seconds);

  Node* _parent = nullptr;
  std::vector<Ref<Node>> _children;
  std::unique_ptr<Activity> _activity;
  Vec2 _position;
  Vec2 _anchor;
  Vec2 _scale{1, 1};
  Size _contentSize;
  float _rotation = 0;
  int _zOrder = 0;
  int _tag = kNoTag;
  TouchMode _touchMode = TouchMode::kOff;
  Color _color;
  uint8_t _opacity = kOpaque;
  bool _cascadesOpacity = false;
  bool _cascadesColor = false;
  bool _placedByOrigin = false;
  bool _visible = true;
  bool _running = false;
  bool _appeared = false;
};

}  // namespace engine
