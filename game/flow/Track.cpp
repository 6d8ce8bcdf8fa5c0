/*
 * Turns moments of play into analytics events. Each method of Track gathers its parameters in a
 * Report, partly from its arguments and partly from the player state at that moment, and hands
 * them to TrackHelper under the name of the event. Amounts of coins are kept in hundredths and
 * converted on the way, and times are split into local weekday, hour and minute.
 */
#include "game/flow/Track.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/app/TAVConfigMan.h"
#include "core/util/Time.h"
#include "game/data/Coins.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/BetConfig.h"

namespace {

using tav::TrackHelper;

const Game& game() { return *Game::getInstance(); }

/// The parameters of one event, gathered in a chain of calls.
class Report {
 public:
  /// Opens with the balance and the level, as nearly every event does.
  static Report onPlayer() { return Report().addCoins("coin", game().coins).add("level", game().level); }

  // Returns the report itself, so calls can be chained on a temporary that lives until send at the
  // end of the statement.
  template <class Value>
  Report& add(const std::string& name, const Value& value) {
    TrackHelper::addParam(_params, name.c_str(), value);
    return *this;
  }

  // The cast comes before the division to keep the fraction: 250 hundredths are sent as 2.5 coins.
  Report& addCoins(const std::string& name, int64_t hundredths) {
    return add(name, static_cast<double>(hundredths) / kOneCoin);
  }

  // Adds three parameters for one time. The weekday follows std::tm, where Sunday is 0.
  Report& addTime(const char* wday, const char* hour, const char* minute, int64_t time) {
    const std::tm local = tav::Time::toLocal(time);
    return add(wday, local.tm_wday).add(hour, local.tm_hour).add(minute, local.tm_min);
  }

  Report& addNow() { return addTime("wday", "hour", "minute", tav::Time::getTimeInSeconds()); }

  Report& addSlotAndBet() {
    return add("slot", game().curSlotId).addCoins("betCoin", BetConfig::getBet(game().betLevel));
  }

  /// Fills the places that are left with the bet levels played most.
  Report& addBets(const std::map<int, int>& spinsByBetLevel) {
    std::vector<std::pair<int, int>> played;
    // Every bet level gets an entry, one that was not played with 0 spins, so unplayed levels can
    // fill places too.
    for (int betLevel = 1; betLevel <= BetConfig::getMaxBetLevelNoLevelLimit(); ++betLevel) {
      const auto spins = spinsByBetLevel.find(betLevel);
      played.emplace_back(spins == spinsByBetLevel.end() ? 0 : spins->second, betLevel);
    }
    // Pairs compare by spins first and by bet level second, so among levels with equal spins the
    // higher comes first.
    std::ranges::sort(played, std::greater());

    for (const auto& [spins, betLevel] : played) {
      // Parameters added earlier count towards the limit, so this call belongs at the end of the
      // chain; whatever followed it could exceed kMaxParams.
      if (_params.size() >= TrackHelper::kMaxParams) break;
      const std::string name = "bet_" + std::to_string(BetConfig::getBet(betLevel) / kOneCoin);
      // Two levels can give the same name. The one met first stays, which after the sorting is the
      // one played more.
      if (!_params.contains(name)) add(name, spins);
    }
    return *this;
  }

  void send(const std::string& event) const { TrackHelper::eventWithParams(event, _params); }

 private:
  TrackHelper::Params _params;
};

int64_t secondsSince(int64_t time) { return saturatingSub(tav::Time::getTimeInSeconds(), time); }

}  // namespace

// Reads the session and the balance as they stand, so it must be called while slotSession still
// describes the stay that has ended. The coin change is the balance now less the one at the start:
// 500 coins down to 420 gives -80.
void Track::playSlot(int slotId) {
  const PlaySession& stay = game().slotSession;
  Report()
      .add("slot", slotId)
      .addTime("beginWDay", "beginHour", "beginMinute", stay.startTime)
      .add("playTime", secondsSince(stay.startTime))
      .addCoins("coinChange", saturatingSub(game().coins, stay.coins))
      .add("levelChange", saturatingSub(game().level, stay.level))
      .add("spin", stay.spins)
      .addBets(stay.spinsByBetLevel)
      .send("playSlot");
}

void Track::openShop(bool result) { Report::onPlayer().addNow().add("result", int{result}).send("openShop"); }

void Track::collectBonus(int64_t amount, int64_t lastCollectTime) {
  Report::onPlayer()
      .addCoins("bonusCoin", amount)
      .addTime("lastCollectWDay", "lastCollectHour", "lastCollectMinute", lastCollectTime)
      .add("collectInterval", secondsSince(lastCollectTime))
      .send("collectBonus");
}

void Track::nocoin() { Report::onPlayer().addNow().send("nocoin"); }

void Track::doubleWin(int times, int64_t initCoins, int64_t winCoins) {
  Report::onPlayer()
      .add("times", times)
      .addCoins("initCoins", initCoins)
      .addCoins("winCoins", winCoins)
      .send("doubleWin");
}

// Takes its figures from the result of the current round, so it has to be called before another
// spin replaces that result.
void Track::bigWin() {
  const SpinResult& spin = game().result;
  Report::onPlayer().addSlotAndBet().add("winRate", spin.lineWin).addCoins("winCoin", spin.baseWin).send("bigWin");
}

void Track::bonusGame(int64_t winCoin) {
  Report::onPlayer().addSlotAndBet().addCoins("winCoin", winCoin).send("bonusGame");
}

void Track::freeSpin(int count, int64_t totalWin) {
  Report::onPlayer().addSlotAndBet().add("freeSpinCount", count).addCoins("totalWinCoin", totalWin).send("freespin");
}

void Track::collectFishCoin(int fishId, int64_t coins) {
  Report::onPlayer().add("fishShowLevel", fishId).addCoins("collectCoin", coins).send("collectFishCoin");
}

// Any value other than the two failures is reported as a success.
void Track::connectGameCenter(int result) {
  std::string text = "success";
  if (result == kGameCenterUnavailable) text = "unavail";
  if (result == kGameCenterFailed) text = "failed";
  Report::onPlayer().add("result", text).send("connectGameCenter");
}

void Track::openGameCenter() { Report::onPlayer().send("openGameCenter"); }

void Track::openRewardedVideo(bool watch) {
  Report::onPlayer()
      .add("targetPlatform", tav::TAVConfigMan::_targetPlatform)
      .add("watch", int{watch})
      .send("openRewardedVideo");
}
