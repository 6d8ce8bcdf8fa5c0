#include "core/ui/flipcard/FlipCard.h"

#include <algorithm>

#include "core/ui/flipcard/FlipCardCamera.h"
#include "platform/engine/resource/TextureCache.h"
#include "platform/engine/scene/Renderer.h"

namespace tav {
namespace {

using namespace engine;

constexpr char kUpdateTimer[] = "flip";
constexpr float kLongestSide = 4096;
/// The factor's change for each point that the finger travels; half of it once the card is lifted, and backwards.
constexpr float kDragRatio = 0.01F;
constexpr float kShortestDrag = 1;
constexpr float kTargetTolerance = 0.0001F;

bool isDrawable(float side) { return side >= 1 && side <= kLongestSide; }

}  // namespace

Ref<FlipCard> FlipCard::create(Size size) {
  auto card = make<FlipCard>();
  return card->initWithSize(size) ? card : nullptr;
}

bool FlipCard::initWithSize(Size size) {
  if (!isDrawable(size.width) || !isDrawable(size.height)) return false;
  _size = size;
  _display = make<RenderTexture>(size);
  addChild(_display)->setAnchor(anchor::kBottomLeft);
  setContentSize(size);
  createMesh();
  return true;
}

void FlipCard::createMesh() {
  _mesh = std::make_unique<FlipCardMesh>();
  _mesh->width = _size.width / _size.height;
  _mesh->createMesh();
  _dirty = true;
}

void FlipCard::loadFrontTexture(const std::string& path) { _frontTexture = TextureCache::getInstance()->load(path); }

void FlipCard::loadBackTexture(const std::string& path) { _backTexture = TextureCache::getInstance()->load(path); }

Size FlipCard::getCardRealSize() const {
  const FlipCardCamera camera(*_mesh, _size);
  const Vec2 diagonal = camera.worldToScreen({_mesh->width, _mesh->height, 0}) - camera.worldToScreen({});
  return {diagonal.x, diagonal.y};
}

void FlipCard::setTouchEnabled(bool enabled) { setTouchMode(enabled ? TouchMode::kSwallow : TouchMode::kOff); }

void FlipCard::setFlipDirection(FlipCardMesh::FlipDirection direction) {
  _flipping = true;
  if (_mesh->direction == direction) return;
  _factor = 0;
  if (_mesh->direction != FlipCardMesh::kNone) _mesh->deformForTime(0);
  _mesh->direction = direction;
  _mesh->deformBegan();
}

void FlipCard::setTargetFactor(float factor) { _targetFactor = std::clamp(factor, 0.0F, 1.0F); }

void FlipCard::flipStop() {
  _flipping = false;
  _targetFactor = 0;
  fallBack();
}

bool FlipCard::onTouchBegan(const Touch& touch) {
  _flipping = false;
  const Vec2 point = toLocal(touch.location);
  const auto zone = _zones.zoneAt(point, contentSize(), _factor > 0 ? _mesh->direction : FlipCardMesh::kNone);
  if (zone == FlipCardMesh::kNone) return false;

  _lastTouch = point;
  setFlipDirection(zone);
  callStartHandler();
  return _flipping;
}

void FlipCard::onTouchMoved(const Touch& touch) {
  const Vec2 point = toLocal(touch.location);
  const Vec2 travel = point - _lastTouch;
  if (!isTouchEnabled() || travel.length() < kShortestDrag) return;
  _lastTouch = point;
  if (_mesh->direction == FlipCardMesh::kNone) return;

  const float change = travel.length() * kDragRatio;
  if (!FlipZones::peelsFurther(_mesh->direction, travel)) return setFactor(_factor - change / 2);
  setFactor(_factor + (_factor < _startFactor ? change : change / 2));
}

void FlipCard::onTouchEnded(const Touch&) {
  // A handler that disabled touch in mid-drag has handed the flip over to code.
  if (!isTouchEnabled()) return;
  _flipping = false;
  if (_ended) return;
  callStopHandler();
  if (fallBack()) callRestoreHandler();
}

void FlipCard::call(const Handler& handler) {
  // A copy, because a handler may replace itself.
  if (handler) Handler{handler}();
}

void FlipCard::onAppear() {
  scheduleEveryFrame(kUpdateTimer, [this](float seconds) { update(seconds); });
}

void FlipCard::onExit() { unschedule(kUpdateTimer); }

void FlipCard::update(float seconds) {
  if (_ended) return;
  if (_flipping && !isTouchEnabled()) approachTarget(seconds);
  if (!_dirty) return;

  if (isTouchEnabled()) reportProgress();
  _mesh->deformForTime(_factor);
  _dirty = false;
}

void FlipCard::approachTarget(float seconds) {
  if (std::abs(_targetFactor - _factor) <= kTargetTolerance) return;
  setFactor(std::clamp(_targetFactor, _factor - seconds, _factor + seconds));
}

void FlipCard::reportProgress() {
  if (_factor >= _endFactor) {
    callEndHandler();
    _ended = true;
  } else if (_stepFactor > 0 && std::abs(_factor - _lastStepFactor) >= _stepFactor) {
    callStepHandler();
    _lastStepFactor = _factor;
  } else if (_stepFactor > 0 && _factor <= 0) {
    _lastStepFactor = 0;
  }
}

void FlipCard::setFactor(float factor) {
  _factor = std::clamp(factor, 0.0F, 1.0F);
  // After the end no update would catch up again, and the picture would freeze.
  _dirty = !_ended;
}

bool FlipCard::fallBack() {
  if (_factor > _startFactor) return false;
  setFactor(0);
  return true;
}

void FlipCard::draw(Renderer& renderer, const DrawState&) {
  if (_dirty) return;
  Graphics& graphics = renderer.flush();
  _display->paint(graphics, [&](Renderer&) {
    drawSide(graphics, _frontTexture.get(), _mesh->frontStrip());
    drawSide(graphics, _backTexture.get(), _mesh->backStrip());
  });
}

void FlipCard::drawSide(Graphics& graphics, Texture* texture, FlipCardMesh::Indices strip) const {
  if (!texture) return;
  const FlipCardCamera camera(*_mesh, _size);
  graphics.drawMesh(texture->onDevice(graphics), _blend,
                    {camera.projection(), _mesh->vertices(), _mesh->textureArray(), strip});
}

}  // namespace tav
