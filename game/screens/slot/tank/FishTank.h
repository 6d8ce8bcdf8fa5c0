#pragma once

#include <functional>
#include <map>

#include "game/screens/slot/reels/ReelBoard.h"
#include "game/screens/slot/tank/Fish.h"
#include "game/screens/slot/tank/TankCoins.h"

/// The strip of water above the machine: the fish, their coins, the bubbles, and the feeding after a spin.
class FishTank : public engine::Node {
 public:
  /// Food and collected coins fly across `flightLayer`, which shares the tank's coordinates. `fishCoinCollected` is
  /// called as each collected coin reaches the counter.
  FishTank(engine::Node& flightLayer, std::function<void()> fishCoinCollected);

  void refreshFishUI() { _fishNode->refreshFishUI(); }
  /// Shows none until the server's time is known.
  void refreshExtraFishUI();
  void onExtraFishOutput(int fishId);

  /// Throws the board's fish food into the food bar. `onFed` is called when the first of it arrives, or at once when
  /// nothing has to fly.
  void showGenFishFoods(ReelBoard& board, PlayerFish::Meal meal, std::function<void()> onFed);
  /// Lets the number of free spins rise like a bubble.
  void showLeftFreeSpin(int spins);

 private:
  void initFishUI(std::function<void()> fishCoinCollected);
  void fishUpdate();
  void showBubble(const engine::Ref<engine::Node>& bubble, float margin);
  void throwPellets(const engine::Sprite& source, const std::function<void()>& onFirstArrived);
  /// The food has reached the bar, or there was none to throw: the bar fills.
  void onFirstFishFoodFlyingEnd(PlayerFish::Meal meal, const std::function<void()>& onFed);
  void onFishFoodProgressFull();

  engine::Node& _flightLayer;
  TankCoins* _coins = nullptr;
  PlayerFish* _fishNode = nullptr;
  /// By species.
  std::map<int, Fish*> _extraFishSprites;
};
