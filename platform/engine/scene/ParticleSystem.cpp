/*
 * Simulates and draws a stream of short-lived specks. The constructor reads the settings and
 * picture once and schedules a step for every frame. That step turns elapsed time into new
 * particles, moves them and drops the expired ones; drawing only reads the list it leaves behind.
 */
#include "platform/engine/scene/ParticleSystem.h"

#include <numbers>

#include "platform/engine/resource/FileUtils.h"
#include "platform/engine/resource/Missing.h"
#include "platform/engine/resource/PropertyList.h"
#include "platform/engine/scene/Renderer.h"

namespace engine {

ParticleSystem::ParticleSystem(const std::string& file, uint32_t seed) : _random(seed) {
  const PropertyList effect = PropertyList::parse(FileUtils::getInstance()->getStringFromFile(file));
  // An empty list leaves every setting at zero, so update() emits nothing and draw(), having no
  // particles, does not touch the unset picture.
  if (effect.entries.empty()) {
    logMissing("effect", file);
  } else {
    _picture = SpriteFrame::fromFile(siblingPath(file, effect["textureFileName"].text));
    _effect = {effect["duration"].number(), effect["rate"].number(),  effect["life"].number(),
               effect["speed"].number(),    effect["angle"].number(), effect["spread"].number(),
               effect["gravity"].number()};
  }
  scheduleEveryFrame("update", [this](float seconds) { update(seconds); });
}

void ParticleSystem::update(float seconds) {
  // Decided before the age advances, so the frame that crosses the duration still emits in full.
  const bool emitting = _effect.duration < 0 || _age < _effect.duration;
  _age += seconds;
  if (emitting) _owed += _effect.rate * seconds;
  // The fraction is carried over: at rate 40 and frames of 0.0625 s, 2.5 are owed, two leave, and
  // the next frame emits three.
  for (; _owed >= 1; --_owed) emit();

  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity.y -= _effect.gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  // Keeps every age below the life, so the fade in draw() stays above zero and does not divide by
  // a life of zero.
  std::erase_if(_particles, [this](const Particle& particle) { return particle.age >= _effect.life; });
  if (_removesItself && !emitting && _particles.empty()) removeFromParent();
}

void ParticleSystem::emit() {
  std::uniform_real_distribution<float> aboutZero(-0.5F, 0.5F);
  // The spread is the full width: angle 90 with spread 20 gives 80 to 100 degrees. Speed likewise
  // varies from half to one and a half times its setting.
  const float radians = (_effect.angle + _effect.spread * aboutZero(_random)) * std::numbers::pi_v<float> / 180;
  const float speed = _effect.speed * (1 + aboutZero(_random));
  _particles.push_back({.velocity = Vec2(std::cos(radians), std::sin(radians)) * speed});
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
  for (const Particle& particle : _particles) {
    const DrawState faded{state.transform, state.opacity * (1 - particle.age / _effect.life)};
    const Rect area{particle.position - _picture->size().center(), _picture->size()};
    renderer.drawImage(faded, *_picture->texture, _picture->pixels, area, color(), Blend::kAdditive);
  }
}

}  // namespace engine
