/*
 * Runs at most one recurring effect, driven by a scheduler timer, beside a map of kept single
 * effects. An empty `_repeated` means that nothing recurs. stop() serves both kinds by name, and
 * effects that are neither kept nor stopped remove themselves.
 */
#include "game/screens/common/ParticleHelper.h"

#include "core/util/Random.h"
#include "platform/engine/app/Director.h"

using namespace engine;

namespace {

constexpr float kRepeatSeconds = 0.5F;
constexpr Vec2 kMargin{50, 100};

Node* orRunningScene(Node* parent) { return parent ? parent : Director::getInstance()->runningScene(); }

Ref<ParticleSystem> addEffect(const std::string& name, Vec2 position, int z, Node* parent, bool keep) {
  auto effect = make<ParticleSystem>(name, tav::Random::systemRandom());
  effect->setPosition(position);
  effect->setRemovesItself(!keep);
  if (parent) parent->addChild(effect, z);
  return effect;
}

float randomWithin(float length, float margin) {
  // `length` must exceed twice the margin, because the difference is the divisor. A length of 320
  // with a margin of 50 gives 50 to 269.
  return margin + static_cast<float>(tav::Random::systemRandom() % static_cast<uint32_t>(length - 2 * margin));
}

}  // namespace

void ParticleHelper::startMultiple(const std::string& name, int z, Node* parent, bool replace) {
  if (!_repeated.empty()) {
    // The same effect is never restarted, not even with `replace`.
    if (_repeated == name || !replace) return;
    stop(_repeated);
  }
  _repeated = name;
  _repeatParent = orRunningScene(parent);
  _repeatZ = z;
  randomAddParticle();
  Director::getInstance()->scheduler().schedule(this, "repeat", kRepeatSeconds, [this] {
    // Effects added to a parent that has left the screen would never finish.
    if (_repeatParent && _repeatParent->isRunning()) randomAddParticle();
  });
}

void ParticleHelper::startSingle(const std::string& name, Vec2 position, int z, Node* parent, bool keep,
                                 bool stopRepeated) {
  // A kept effect blocks its name for passing ones too, and the recurring effect then goes on even
  // with `stopRepeated`.
  if (_kept.contains(name)) return;
  if (stopRepeated && !_repeated.empty()) stop(_repeated);
  const Ref<ParticleSystem> effect = addEffect(name, position, z, orRunningScene(parent), keep);
  if (keep) _kept[name] = effect;
}

void ParticleHelper::stop(const std::string& name) {
  if (const auto kept = _kept.extract(name)) kept.mapped()->removeFromParent();
  // This comes last because `name` may refer to `_repeated` itself, which stopRepeating() clears.
  if (name == _repeated) stopRepeating();
}

void ParticleHelper::randomAddParticle() {
  const Vec2 position{randomWithin(winSize().width, kMargin.x), randomWithin(winSize().height, kMargin.y)};
  addEffect(_repeated, position, _repeatZ, _repeatParent.get(), false);
}

void ParticleHelper::stopRepeating() {
  // The timer's callback captures `this`, so it has to go before the helper does; the destructor
  // relies on this.
  Director::getInstance()->scheduler().unscheduleAll(this);
  _repeated.clear();
  _repeatParent = nullptr;
}
