#pragma once

#include <functional>

#include "platform/engine/scene/Sprite.h"
#include "platform/engine/widget/ProgressBar.h"

/// A fish that swims from one random place in the tank to the next. Its position is the middle of its lower edge.
class Fish : public engine::Node {
 public:
  explicit Fish(int species);

  int species() const { return _species; }
  /// Puts it somewhere in the tank and sets it swimming. Its content size must be final.
  void startSwimming();

 protected:
  /// It keeps its place and the way it faces.
  void setSpecies(int species);
  void setGrowth(float scale);
  engine::Size bodySize() const { return _body->contentSize(); }
  /// Swims from where it is to a random place that suits its present size, and on from there.
  void fishMove();

 private:
  engine::Vec2 getRandomFishPos() const;

  int _species = 0;
  /// Faces left while its horizontal scale is positive.
  engine::Sprite* _body;
};

/// The player's own fish, which grows and changes its species with the level, and carries the food bar.
class PlayerFish : public Fish {
 public:
  /// What a spin's fish food did.
  struct Meal {
    /// How often it filled the bar.
    int fullBars = 0;
    float percentageLeft = 0;

    /// Holds only until the next spin or the next output of an extra fish.
    static Meal ofLastSpin();
  };

  PlayerFish();

  /// Brings species and size in line with the level.
  void refreshFishUI();
  /// Calls `onFull` each time the bar has filled.
  void showFishFood(Meal meal, const std::function<void()>& onFull);
  /// In the tank's coordinates.
  engine::Vec2 foodBarPosition() const { return position() + _foodProgress->position(); }

 private:
  void placeFoodBar();

  engine::Sprite* _foodProgressBg;
  engine::ProgressBar* _foodProgress;
};
