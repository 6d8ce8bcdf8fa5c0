#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/resource/SpriteFrame.h"
#include "platform/engine/scene/Node.h"

namespace engine {

/// Glowing specks that fly out from the node's position, fall and fade.
///
/// The effect file is a property list: "textureFileName" (a picture beside it), "duration" of the emission in seconds
/// (negative for ever), "rate" in particles a second, and for each particle its "life", "speed", "angle" (degrees
/// anticlockwise from the x axis), the "spread" of that angle and the downward "gravity".
class ParticleSystem : public Node {
 public:
  ParticleSystem(const std::string& file, uint32_t seed);

  /// Makes the node remove itself when the emission is over and the last particle has faded.
  void setRemovesItself(bool removes) { _removesItself = removes; }
  size_t particleCount() const { return _particles.size(); }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Effect {
    float duration;
    float rate;
    float life;
    float speed;
    float angle;
    float spread;
    float gravity;
  };
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
  };

  void update(float seconds);
  void emit();

  Effect _effect{};
  Ref<SpriteFrame> _picture;
  std::vector<Particle> _particles;
  std::minstd_rand _random;
  float _age = 0;
  float _owed = 0;
  bool _removesItself = false;
};

}  // namespace engine
