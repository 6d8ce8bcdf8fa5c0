/*
 * Keeps the scene tree and passes life cycle, transforms, drawing and frame updates down through
 * it. A parent owns its children, while a child holds a bare pointer back. attach links a child
 * before it enters and appears; removal runs leave, then cleanUp, and unlinks last. Callbacks may
 * change the tree meanwhile, so the life cycle steps walk over copies and check the flags again.
 * beginFrame gathers the nodes that have work, and advance runs their actions and timers.
 */
#include "platform/engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <numbers>
#include <utility>

namespace engine {

Node::~Node() {
  // Children that are still referenced elsewhere would otherwise point to a dead parent.
  for (const Ref<Node>& child : _children) child->_parent = nullptr;
}

void Node::attach(Ref<Node> child, int z) {
  // A child must be removed from its old parent before it is added to another.
  assert(child && !child->_parent);
  // The callbacks of enter and appear may drop the last other reference to this node.
  const Ref<Node> self(this);
  child->_parent = this;
  child->_zOrder = z;
  insertByZ(child);
  if (_running) child->enter();
  if (_appeared) child->appear();
}

void Node::insertByZ(Ref<Node> child) {
  // The upper bound puts a node after its equals: a new 0 among 0, 0, 1 goes third. drawTree
  // relies on this order.
  const auto place = std::ranges::upper_bound(_children, child->_zOrder, {}, [](const auto& n) { return n->_zOrder; });
  _children.insert(place, std::move(child));
}

void Node::removeFromParent() {
  const Ref<Node> self(this);
  leave();
  cleanUp();
  // A callback in leave may have unlinked the node already, hence the check.
  if (_parent) std::erase(std::exchange(_parent, nullptr)->_children, self);
}

void Node::removeAllChildren() { forEachChild(&Node::removeFromParent); }

void Node::setZOrder(int z) {
  _zOrder = z;
  if (!_parent) return;
  // Holds the node while it is out of its parent's list, which may have the only reference.
  const Ref<Node> self(this);
  std::erase(_parent->_children, self);
  _parent->insertByZ(self);
}

Node* Node::childByTag(int tag) const {
  const auto found = std::ranges::find(_children, tag, [](const auto& child) { return child->_tag; });
  return found == _children.end() ? nullptr : found->get();
}

void Node::removeChildByTag(int tag) {
  if (Node* child = childByTag(tag)) child->removeFromParent();
}

Transform Node::transformToParent() const {
  Transform transform{{_scale.x, 0}, {0, _scale.y}};
  if (_rotation != 0) {
    const float radians = _rotation * std::numbers::pi_v<float> / 180;
    // Clockwise with y pointing up: at 90 degrees the x axis points down.
    transform.xAxis = Vec2(std::cos(radians), -std::sin(radians)) * _scale.x;
    transform.yAxis = Vec2(std::sin(radians), std::cos(radians)) * _scale.y;
  }
  const Vec2 pivot = _contentSize.at(_anchor);
  // Places the anchor point, not the corner. A 100 by 50 node at 200,100, centred and scaled by 2,
  // has its pivot at 50,25 and so its origin at 100,50; placed by origin, it gets 150,75.
  transform.origin = (_placedByOrigin ? _position + pivot : _position) - transform.applyToOffset(pivot);
  return transform;
}

Transform Node::transformToWorld() const {
  return _parent ? _parent->transformToWorld() * transformToParent() : transformToParent();
}

Node::Activity& Node::activity() {
  if (!_activity) _activity = std::make_unique<Activity>();
  return *_activity;
}

void Node::runAction(Action action, int tag) { activity().actions.run(*this, std::move(action), tag); }
void Node::stopAction(int tag) { activity().actions.stop(tag); }
void Node::stopAllActions() { activity().actions.stopAll(); }
bool Node::hasActions() const { return _activity && !_activity->actions.empty(); }
void Node::setActionsPaused(bool paused) { activity().actions.paused = paused; }

void Node::schedule(std::string_view name, float interval, Scheduler::Callback callback) {
  activity().timers.schedule(this, name, interval, std::move(callback));
}

void Node::scheduleOnce(std::string_view name, float delay, Scheduler::Callback callback) {
  activity().timers.scheduleOnce(this, name, delay, std::move(callback));
}

void Node::scheduleEveryFrame(std::string_view name, Scheduler::FrameCallback callback) {
  activity().timers.scheduleEveryFrame(this, name, std::move(callback));
}

void Node::unschedule(std::string_view name) { activity().timers.unschedule(this, name); }

bool Node::isReachable(Vec2 world) const {
  for (const Node* ancestor = _parent; ancestor; ancestor = ancestor->_parent) {
    if (!ancestor->_visible || !ancestor->admitsTouch(world)) return false;
  }
  return _running && _visible;
}

void Node::visit(Renderer& renderer, const DrawState& parentState) {
  if (!_visible) return;
  drawTree(renderer,
           {parentState.transform * transformToParent(), parentState.opacity * _opacity / kOpaque, parentState.tint});
}

void Node::drawTree(Renderer& renderer, const DrawState& state) {
  // Without cascading, children start again from full opacity and white, which also cuts off what
  // this node inherited.
  const DrawState inherited{state.transform, _cascadesOpacity ? state.opacity : 1,
                            _cascadesColor ? state.tint * _color : color::kWhite};
  auto child = _children.begin();
  for (; child != _children.end() && (*child)->_zOrder < 0; ++child) (*child)->visit(renderer, inherited);
  draw(renderer, state);
  for (; child != _children.end(); ++child) (*child)->visit(renderer, inherited);
}

void Node::forEachChild(void (Node::*step)()) {
  const Ref<Node> self(this);
  for (const Ref<Node>& child : std::vector(_children)) {
    // Skips a child that an earlier callback has removed or moved to another parent.
    if (child->_parent == this) (child.get()->*step)();
  }
}

void Node::enter() {
  // An earlier sibling's callback may have taken the parent out of the scene again.
  if (_running || (_parent && !_parent->_running)) return;
  // Set before onEnter, so that attach enters children added there; the walk below then passes
  // over them.
  _running = true;
  onEnter();
  forEachChild(&Node::enter);
}

void Node::appear() {
  if (!_running || _appeared) return;
  _appeared = true;
  if (passesAppearanceOn()) forEachChild(&Node::appear);
  // A child's callback may have taken this node out of the scene, in which case it must not
  // appear.
  if (_running) onAppear();
}

void Node::leave() {
  if (!_running) return;
  // Cleared before the callbacks, so a nested removal does not leave twice and children added
  // meanwhile do not enter.
  _running = _appeared = false;
  forEachChild(&Node::leave);
  onExit();
}

void Node::cleanUp() {
  if (_activity) {
    _activity->actions.stopAll();
    _activity->timers.unscheduleAll(this);
  }
  forEachChild(&Node::cleanUp);
}

void Node::beginFrame(std::vector<Ref<Node>>& busyNodes) {
  if (_activity && !(_activity->actions.empty() && _activity->timers.empty())) {
    _activity->actions.beginFrame();
    _activity->timers.beginFrame();
    // The reference keeps the node alive for advance, even if another node's callback removes it
    // first.
    busyNodes.emplace_back(this);
  }
  for (const Ref<Node>& child : _children) child->beginFrame(busyNodes);
}

void Node::advance(float seconds) {
  // Needs an existing activity, which beginFrame has checked for the nodes that it gathers.
  _activity->actions.update(seconds);
  _activity->timers.update(seconds);
}

}  // namespace engine
