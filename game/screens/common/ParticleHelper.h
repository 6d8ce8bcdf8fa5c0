#pragma once

#include <map>
#include <string>

#include "platform/engine/scene/ParticleSystem.h"

/// Starts particle effects by file name: one that recurs at random places, and single ones at a given place.
/// A null parent means the running scene.
class ParticleHelper {
 public:
  ParticleHelper() = default;
  ParticleHelper(const ParticleHelper&) = delete;
  ParticleHelper& operator=(const ParticleHelper&) = delete;
  ~ParticleHelper() { stopRepeating(); }

  /// Another effect that is recurring gives way only with `replace`.
  void startMultiple(const std::string& name, int z, engine::Node* parent, bool replace);
  /// With `keep` the effect stays until stop(), and no second one of its name starts.
  void startSingle(const std::string& name, engine::Vec2 position, int z, engine::Node* parent, bool keep,
                   bool stopRepeated);
  void stop(const std::string& name);

 private:
  void randomAddParticle();
  void stopRepeating();

  std::string _repeated;
  engine::Ref<engine::Node> _repeatParent;
  int _repeatZ = 0;
  std::map<std::string, engine::Ref<engine::ParticleSystem>> _kept;
};
