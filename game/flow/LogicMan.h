#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/event/WEvent.h"
#include "platform/engine/base/Immortal.h"
#include "platform/engine/scene/Scene.h"

namespace tav {
class ShopMan;
}

struct BuffInfo;
struct RewardRecord;
struct S2CError;
struct S2CGetReward;
struct S2CGetServerInfo;
struct S2CGetServerList;
struct S2CTapjoyOfferWallReward;
struct ServerConfig;

/// The course of the game: everything that the application, the screens and the server can set in motion.
/// Each group below is defined in the file of logic/ that it names. Main thread only.
class LogicMan {
 public:
  enum SpinStart { kSpinStarted, kSpinNoCoins, kSpinNoMachine };

  static LogicMan* getInstance();

  // LifeCycle.cpp

  /// Ends the game with exit code 1 when the channel configuration is unusable.
  void startGame();
  void debugStartGame() { startGame(); }
  void applicationDidBecomeActive();
  void applicationEnterBackground();
  void applicationEnterForeground();

  // Handshake.cpp

  void onGetServerList(const S2CGetServerList& answer);
  std::string getLogicServerUrl(const std::string& logicServer) const;
  void onGetServerInfo(const S2CGetServerInfo& answer);
  void msgError(const S2CError& answer);
  void updateVersionOnSuggestion();
  void updateVersionOnForce();
  /// The popup that suggests an update has left: the rewards that waited for it are offered.
  void onVersionUpdateLeft();

  // Tuning.cpp

  void initDefaultConfigs();
  void setServerConfig(const ServerConfig& config);
  void initGooglePlayShopConfigs();

  // PlayerFile.cpp

  const std::string& getDataPath() const;
  /// Whether the player is on disk now.
  bool saveData();
  /// Saves the player if anything saved has changed since the last save. It runs at the end of every frame, so
  /// whatever a frame shows is on disk before it is drawn.
  void saveChanges();
  /// The player is told at once of the first save that fails, and again only after one has succeeded. The game goes on,
  /// the file keeps the last save that succeeded, and the next change or the timer tries again.
  /// The screens call this when the player has closed the popup that tells it.
  void onSaveFailureSeen();
  /// A file that cannot be read is kept under another name, where no save overwrites it, and the player starts anew
  /// and is told so over the first scene.
  void loadData();
  /// The screens call this when the player has closed the popup that tells it.
  void onUnreadSaveSeen();
  void initData();
  void addInitItems();

  // Spins.cpp

  /// Takes the stake, settles the spin and queues what is to be shown of it: a big win, a level-up, the result.
  /// A refusal changes nothing.
  SpinStart startSpin();
  void delayEvent(std::unique_ptr<tav::WEvent> event);
  void clearDelayedEvent();
  /// Posts the oldest queued event. Whatever shows one asks for the next when it is done.
  void checkDelayedEvent();
  /// From the spin that won a bonus game until nothing more can come of it. A machine that is left keeps it, with the
  /// moves made in it, and offers it again when it is entered.
  bool isBonusGameOwed() const;
  /// The current machine's round has more to give than its lines: a bonus game or free spins.
  bool isRoundOwing() const;
  /// One step up or down, wrapping round at both ends.
  void changeBetLevel(bool up);
  void changeBetLevelWithoutCheck(int betLevel);
  /// Whether the player's level has opened a machine that was locked.
  bool calculateUnlockedSlots();
  bool canChooseSlot(int slotId) const;
  void onBigWin();
  void onLevelUp();
  /// Goes on after the level-up popup: to the map when there are new machines to see and the round owes nothing
  /// more, otherwise to the next queued event.
  void onLevelUpClosed(bool newSlotsUnlocked);

  // Navigation.cpp

  engine::Ref<engine::Scene> createMapScene();
  void enterMap(int mapIndex);
  void returnMap();
  void enterSlot(int slotId);
  void exitSlot();
  void startFreeSpin();
  void endFreeSpin();
  /// Whether the bonus game that the machine was left with can be dealt, and so be announced. One that cannot, such as
  /// a kept game that its save no longer lets go on, is dropped with what it had paid.
  bool canDealOwedBonusGame();
  /// Does nothing once the machine has been left.
  void startBonusGame();
  void endBonusGame();
  void startDoubleWinGame();
  void endDoubleWinGame(int rounds, int64_t initCoins);
  void purgeCachedData();

  // Payouts.cpp

  /// What collectBonus would pay now.
  int64_t accruedBonus() const;
  /// These two post no coin event: the screens fly the coins in themselves.
  int64_t collectBonus();
  void collectFishCoin();
  void checkExtraFishOutput();
  void checkTimeoutBuffs();
  /// Appends the experience buff, then the win buff.
  void collectBuffInfos(std::vector<BuffInfo>& out, bool timedOnly) const;

  // Rewards.cpp

  void onGetReward(const S2CGetReward& answer);
  /// Offers the last pending reward, unless one is on offer or an update is asked for, which the reward would stack
  /// over. It stays pending, and follows the player from scene to scene, until it is answered.
  void showReward();
  /// Only the first answer to a reward counts. Gives false, and applies none of it, when the inventory has no room for
  /// all its items: then it stays pending, and is offered again once the map shows with room for them, or at the next
  /// start.
  bool acceptReward(int rewardId);
  void refuseReward(int rewardId);

  // Shop.cpp

  void checkDiscount();
  void chooseAndOpenShop();
  void openShop(tav::ShopMan* shop);
  /// Puts up the notice of what became of a purchase. A gift that comes meanwhile waits until it has left.
  void showPurchaseNotice(const engine::Ref<engine::Node>& notice);
  /// The screens call this when the notice has left.
  void onPurchaseNoticeLeft();

  // ServiceEvents.cpp

  void scheduleLocalNotifcation();
  std::string getRandomNotifyMsg() const;
  void onRateConnectMarketFailed(tav::WEvent* event);
  void onRateDidAttemptToRateApp(tav::WEvent* event);
  void onRateDidDeclineToRateApp(tav::WEvent* event);
  void onRateDidRequestReminderToRateApp(tav::WEvent* event);
  void onLeaderboardUnavail();
  void onLeaderboardAuthSuccess(tav::WEvent* event);
  void onLeaderboardAuthFailed(tav::WEvent* event);
  void openLeaderboard();
  void submitCoin(int64_t coins);
  void submitLevel(int level);
  void onShareSuccess(tav::WEvent* event);
  void onGetTapjoyOfferWallReward(const S2CTapjoyOfferWallReward& answer);
  void onCheckTapjoyOfferWallReward(tav::WEvent* event);

 private:
  friend class engine::Immortal<LogicMan>;
  LogicMan() = default;

  void periodSaveData() { saveData(); }
  bool writeSave(std::string record);
  void showSaveFailure();
  void showUnreadSave();
  /// Obeys the server's order to end the game.
  void saveAndQuit();

  void startHandshake();
  void periodGetServerList();
  void periodGetServerConfig();
  void delayNotifyOnLaunch();
  void tickInSecondAfterServerConfig();
  void showForcedUpdate();

  void genSpinResult();

  void replaceScene(const engine::Ref<engine::Scene>& scene);
  /// Deals the current machine's bonus game, on what a kept one has paid; null, with the game dropped, when it cannot.
  engine::Ref<engine::Scene> dealBonusGame(const char* caller);
  void showSlotScene(const char* eventType);

  /// Takes the reward off the pending list and counts it as received.
  std::optional<RewardRecord> receiveReward(int rewardId);
  /// Lets those rewards that wait for room in the inventory, and now have it, be offered again.
  void releaseRewardsWithRoom();

  /// Moves the balance by `amount` and tells the screens.
  void changeCoins(int64_t amount);
  void grantRewardedVideoCoins();

  /// The player record as last written, or tried: a failed write is tried again at the next change or by the
  /// timer, not in every frame.
  std::string _savedRecord;
  /// Saves have failed since the last one that succeeded, and the player has been told.
  bool _saveFailing = false;
  /// Why the save failed, while the popup that tells it waits for the player; it follows them from scene to scene.
  std::string _saveFailureOnShow;
  /// Where the save file that could not be read is kept, empty when it could not be moved aside, while the popup that
  /// tells it waits for the player.
  std::optional<std::string> _unreadSave;
  std::deque<std::unique_ptr<tav::WEvent>> _delayedEvents;
  /// The slot scene is playing out a spin, and will ask for each of its events itself.
  bool _roundUnderWay = false;
  /// An unanswered reward popup is on the current scene.
  bool _rewardOnOffer = false;
  /// So is the popup that suggests an update.
  bool _updateOnOffer = false;
  /// So is the notice of a purchase.
  bool _purchaseNoticeOnOffer = false;
  /// Pending rewards that were accepted without room for their items, and are not offered again until they have it.
  std::set<int> _rewardsAwaitingRoom;
  bool _hasServerInfo = false;
  /// The demand covers every scene from now on, for auto spin and the bonus games change scenes beneath it.
  bool _updateRequired = false;
};
