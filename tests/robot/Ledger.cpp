/*
 * Recomputes the player's balance from what can be observed and throws as soon as the game's own
 * figures disagree. Some income arrives as events through listen(); the rest is found by audit(),
 * which compares a fresh Snapshot with _before and books the differences. Spins are revalued from
 * their grid by worthOf(), and a difference that is still left must match a prize on offer. Across
 * a restart books() hands the state over, and resume() must run before the first audit(), because
 * it takes the snapshot that audit() measures against.
 */
#include "tests/robot/Ledger.h"

#include "core/util/Format.h"
#include "game/bonus/BonusScene.h"
#include "game/bonus/doublewin/DoubleWinScene.h"
#include "game/data/catalogue/Machines.h"
#include "game/data/event/EventMan.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/BetConfig.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/flow/Purchases.h"
#include "game/screens/popups/LotteryPopup.h"
#include "platform/engine/app/Director.h"
#include "services/ads/AdLogicMan.h"
#include "services/device/RateHelper.h"
#include "services/shop/ShopMan.h"
#include "tests/support/rig/Screen.h"

namespace test {
namespace {

const Game& game() { return *Game::getInstance(); }
const ConfigMan& tables() { return *ConfigMan::getInstance(); }

// Looks only at the first child of the running scene, so a layer further back does not count, and
// a scene without children is playing nothing. The cast also accepts classes derived from Layer.
template <class Layer>
bool isPlaying() {
  const auto& layers = engine::Director::getInstance()->runningScene()->children();
  return !layers.empty() && dynamic_cast<const Layer*>(layers.front().get());
}

void require(bool holds, const char* complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

// What one grid has won, before the bet is applied: lineBets is a multiple of the bet on a single
// line, summed over the lines.
struct Worth {
  int64_t lineBets = 0;
  int freeSpins = 0;
  bool bonusGame = false;
};

// A symbol that the machine does not have pays nothing.
int payOf(const SlotConfig& machine, int symbol, int count) {
  const auto found = machine.symbols().find(symbol);
  return found == machine.symbols().end() ? 0 : lookupPay(found->second.payTable, count);
}

// Follows the line from the first reel until a symbol is neither wild nor the run's own. Wilds
// lengthen the run and are also paid as a run of their own: wild, A, wild, A, B pays A four times
// over plus the pay for two wilds.
int payOfLine(const SlotConfig& machine, const std::vector<int>& symbols) {
  int runSymbol = 0;
  int length = 0;
  int wilds = 0;
  for (const int symbol : symbols) {
    // The first ordinary symbol names the run, so wilds that lead the line join whichever symbol
    // follows them.
    if (runSymbol == 0 && symbol >= kSymbolFirstOrdinary) runSymbol = symbol;
    if (symbol != kSymbolWild && symbol != runSymbol) break;
    ++length;
    if (symbol == kSymbolWild) ++wilds;
  }
  return payOf(machine, runSymbol, length) + payOf(machine, kSymbolWild, wilds);
}

Worth worthOf(const SlotConfig& machine, const SymbolGrid& grid) {
  Worth worth;
  for (const LineConfig& line : machine.scheme->lines) {
    std::vector<int> symbols;
    for (int reel = 0; reel < machine.reels; ++reel) {
      // The grid is stored row by row: with 5 reels, reel 3 of row 2 is cell 3 + 5 * 2 = 13. A
      // cell may be negative, and only its magnitude names the symbol.
      symbols.push_back(std::abs(grid[reel + machine.reels * line.rows[reel]]));
    }
    worth.lineBets += payOfLine(machine, symbols);
    // Three bonus symbols anywhere on one line are enough; they need not be adjacent or start at
    // the first reel.
    worth.bonusGame |= std::ranges::count(symbols, kSymbolBonus) >= 3;
  }
  // Scatters count wherever they lie, on a line or not, and their pay table gives free spins
  // instead of line bets.
  const auto scatters = std::count(grid.begin(), grid.begin() + machine.rows * machine.reels, kSymbolScatter);
  worth.freeSpins = payOf(machine, kSymbolScatter, static_cast<int>(scatters));
  return worth;
}

// Operations that give something other than coins are passed over, so a gift without coins comes
// to 0.
int64_t coinsIn(const RewardRecord& gift) {
  int64_t sum = 0;
  for (const auto& operation : gift.operations) {
    if (const auto* coins = dynamic_cast<const RewardCoin*>(operation.get())) sum += coins->coin;
  }
  return sum;
}

bool isLotteryPrize(int64_t amount) {
  const auto matches = [amount](const LotteryReward& prize) {
    return prize.type == LotteryReward::Type::kCoins && prize.param1 == amount;
  };
  return std::ranges::any_of(tables().lotteryConfigs,
                             [&](const auto& lottery) { return std::ranges::any_of(lottery.second.rewards, matches); });
}

}  // namespace

// The win multiplier is never below 1, and is exactly 1 while the server time is unknown.
Ledger::Snapshot Ledger::Snapshot::take() {
  return {.level = game().level,
          .spinsAtMachine = game().slotSession.spins,
          .winMultiplier = game().serverTimeKnown ? std::max(game().winBuff.multiply, 1) : 1,
          .bonusWin = game().result.bonusWin,
          .cardStake = game().result.lastWin,
          .tankCoins = game().fishCoin,
          .timedBonus = LogicMan::getInstance()->accruedBonus(),
          .timedBonusStart = game().bonusTimeV2,
          .chestTime = game().chestTime,
          .online = game().serverTimeKnown};
}

Ledger::Ledger() : _balance(game().coins), _before(Snapshot::take()), _fishOwned(game().unlockedExtraFish) { listen(); }

// Leaves _before zeroed until resume() fills it; events that arrive before then are booked
// straight into the balance.
Ledger::Ledger(const Books& books)
    : _balance(books.balance),
      _spins(books.spins),
      _accounts(books.accounts),
      _freeSpins(books.freeSpins),
      _bonusGamesOwed(books.bonusGamesOwed),
      _bonusGamesToGoOn(books.bonusGamesToGoOn),
      _cardGamesToGoOn(books.cardGamesToGoOn),
      _fishOwned(books.fishOwned),
      _lastRun(books) {
  listen();
}

// The fish are booked ahead of the comparison, so that one bought with coins since the books were
// written is already paid for in the ledger's balance.
void Ledger::resume() {
  _before = Snapshot::take();
  bookFish();
  if (game().coins != _balance) {
    throw std::runtime_error(
        tav::formatText("after the restart the balance is %lld, but the ledger has %lld", game().coins, _balance));
  }
  // bookFish() has just added every fish that the game holds, so the sets can differ only by a
  // fish that the game has lost.
  require(game().unlockedExtraFish == _fishOwned, "the fish were not kept over the restart");
  // A bonus game that was on screen is kept until it first pays.
  const int underWay = _lastRun.bonusGameUnderWay;
  // The ledger struck this game off as owed when it came on screen. If the game holds it as won
  // but unplayed, it is owed again, and must be entered before checkWhatIsOwed() compares the
  // sets.
  if (game().bonusGames.contains(underWay)) {
    require(_lastRun.bonusWinPaid == 0, "a bonus game that had paid was kept to be played again");
    _bonusGamesOwed.insert(underWay);
  }
  checkWhatIsOwed();
  checkWhatGoesOn();
}

Ledger::Books Ledger::books() const {
  Books books{.balance = _balance,
              .spins = _spins,
              .accounts = _accounts,
              .freeSpins = _freeSpins,
              .bonusGamesOwed = _bonusGamesOwed,
              .fishOwned = _fishOwned,
              .bonusGameUnderWay = _inBonusGame ? game().curSlotId : Game::kNoSlot,
              .bonusWinPaid = game().result.bonusWin,
              .bonusGamesToGoOn = _bonusGamesToGoOn,
              .cardGamesToGoOn = _cardGamesToGoOn};
  // A run that ends at any other moment of a side game leaves it to the game to say whether more is to come.
  const int machine = game().curSlotId;
  // An entry that expectToGoOn() has made stays as it is, since try_emplace does not overwrite.
  if (_inBonusGame && game().bonusPlays.contains(machine)) {
    books.bonusGamesToGoOn.try_emplace(machine, game().result.bonusWin);
  }
  if (_inCardGame && game().cardGames.contains(machine)) {
    books.cardGamesToGoOn.try_emplace(machine, game().result.lastWin);
  }
  return books;
}

// Records the side game without asking whether the game has kept it, so that one which was not
// kept makes checkWhatGoesOn() throw in the next run.
void Ledger::expectToGoOn() {
  const int machine = game().curSlotId;
  if (_inBonusGame) _bonusGamesToGoOn[machine] = game().result.bonusWin;
  if (_inCardGame) _cardGamesToGoOn[machine] = game().result.lastWin;
}

void Ledger::checkWhatGoesOn() const {
  for (const auto& [machine, paid] : _bonusGamesToGoOn) {
    const auto kept = game().bonusPlays.find(machine);
    require(kept != game().bonusPlays.end(), "a bonus game under way was lost over the restart");
    require(kept->second.paid == paid, "a bonus game under way was kept with another payment");
  }
  // Only the presence of a card game is checked here. Its stake is compared in bookSideGames(),
  // once the table is on screen again.
  for (const auto& [machine, stake] : _cardGamesToGoOn) {
    require(game().cardGames.contains(machine), "a card game under way was lost over the restart");
  }
}

void Ledger::checkWhatIsOwed() const {
  std::map<int, int> freeSpins;
  // bookSpin() leaves an entry of 0 for a machine without free spins. These are dropped before
  // comparing: {3: 0, 5: 8} becomes {5: 8}.
  for (const auto& [machine, spins] : _freeSpins) {
    if (spins > 0) freeSpins[machine] = spins;
  }
  std::map<int, int> heldFreeSpins;
  for (const auto& [machine, saved] : game().freespins) heldFreeSpins[machine] = saved.freespin;
  require(heldFreeSpins == freeSpins, "free spins were lost or made up over the restart");

  std::set<int> heldBonusGames;
  for (const auto& [machine, betLevel] : game().bonusGames) heldBonusGames.insert(machine);
  require(heldBonusGames == _bonusGamesOwed, "bonus games were lost or made up over the restart");
}

// The handlers capture this, so a ledger must stay at its address for as long as it is subscribed.
void Ledger::listen() {
  const auto on = [this](tav::WEventDispatcher* source, const char* type, tav::WEventDispatcher::Callback callback) {
    _subscriptions.push_back(source->subscribe(type, std::move(callback)));
  };
  on(EventMan::getInstance(), kEventTypeBoughtProduct, [this](tav::WEvent* event) {
    const tav::ShopProduct& product = *dynamic_cast<BoughtProductEvent&>(*event).product;
    if (product.type != tav::ShopProduct::kCoins) return;
    // Widened to 64 bits before multiplying, so that a large pack cannot overflow. At 150 percent,
    // 1000 coins are booked as 1500.
    book("purchase", int64_t{product.quantity} * game().discountPercent / 100);
  });
  on(tav::AdLogicMan::getInstance(), tav::kEventTypeCompleteRewardedVideo,
     [this](auto*) { book("video", tav::AdLogicMan::getInstance()->getConfig().rewardedVideoReward); });
  on(tav::RateHelper::getInstance(), tav::kEventTypeRateDidAttemptToRateApp,
     [this](auto*) { book("rating", tables().rateRewardCoins); });
}

// The order matters: spins, levels, side games, collections and fish have amounts that can be
// worked out, and only what they leave unexplained is tried as a prize. bookPrize() books nothing
// when no offer fits, and the second comparison then throws.
void Ledger::audit() {
  const Snapshot now = Snapshot::take();
  if (now.spinsAtMachine > _before.spinsAtMachine) bookSpin();
  // Every level passed is paid separately: going from 4 to 6 books the rewards of 5 and 6.
  for (int level = _before.level + 1; level <= now.level; ++level) book("level", tables().getRewardCoin(level));
  bookSideGames(now);
  bookCollections(now);
  bookFish();
  if (game().coins != _balance) bookPrize(game().coins - _balance);
  if (game().coins != _balance) {
    throw std::runtime_error(tav::formatText("the balance is %lld, but the ledger has %lld", game().coins, _balance));
  }
  require(_balance >= 0, "the player is in debt");

  // Renewed only after bookPrize(), so a gift that was taken since the last call could still be
  // matched against the list made then.
  _offers.erase("gift");
  for (const RewardRecord& gift : game().pendingRewards) _offers["gift"].push_back(coinsIn(gift));
  _before = now;
}

// An amount of 0 still counts as an entry, which is how free spins are numbered among the
// accounts.
void Ledger::book(const std::string& account, int64_t amount) {
  _balance += amount;
  ++_accounts[account].entries;
  _accounts[account].sum += amount;
}

// Uses up a free spin or the stake first and adds the winnings afterwards, so a win cannot pay for
// its own spin. With 3 free spins left, a spin that wins 5 more leaves 3 - 1 + 5 = 7.
void Ledger::bookSpin() {
  ++_spins;
  const SlotConfig& machine = *game().curSlotConfig;
  require(!_bonusGamesOwed.contains(machine.id), "a bonus game was skipped");
  const int64_t bet = BetConfig::getBet(game().betLevel);
  int& freeSpins = _freeSpins[machine.id];
  if (freeSpins > 0) {
    --freeSpins;
    book("free spin", 0);
  } else {
    require(bet <= _balance, "a spin was played for more than the player had");
    book("stake", -bet);
  }

  const Worth worth = worthOf(machine, game().result.grid);
  // Multiplies before dividing, to keep the fraction: 30 line bets at a bet of 50 on 20 lines give
  // 1500 / 20 = 75, and 150 with a multiplier of 2. The multiplier is the one in force at the last
  // audit.
  if (worth.lineBets > 0) book("line win", worth.lineBets * bet / machine.scheme->lineCount() * _before.winMultiplier);
  freeSpins += worth.freeSpins;
  require(freeSpins == game().result.freeSpinsLeft, "free spins were lost or made up");
  if (worth.bonusGame) _bonusGamesOwed.insert(machine.id);
}

// Compares which side game is on screen with the last audit, so that entering one is noticed
// exactly once, and then books what it has paid since.
void Ledger::bookSideGames(const Snapshot& now) {
  const bool wasInBonusGame = std::exchange(_inBonusGame, isPlaying<BonusScene>());
  const int machine = game().curSlotId;
  // A game that goes on starts from what it had paid, and pays the rest.
  if (const auto goesOn = _bonusGamesToGoOn.find(machine);
      _inBonusGame && !wasInBonusGame && goesOn != _bonusGamesToGoOn.end()) {
    require(_before.bonusWin == goesOn->second, "a bonus game went on from other than what it had paid");
    _bonusGamesToGoOn.erase(goesOn);
    _bonusGamesOwed.erase(machine);
  } else if (_inBonusGame && !wasInBonusGame) {
    // Entering settles the debt; erase returns 0 when no spin had won this game.
    require(_bonusGamesOwed.erase(machine) == 1, "a bonus game was not won");
  }
  const bool wasInCardGame = std::exchange(_inCardGame, isPlaying<DoubleWinScene>());
  if (const auto goesOn = _cardGamesToGoOn.find(machine);
      _inCardGame && !wasInCardGame && goesOn != _cardGamesToGoOn.end()) {
    // The stake is held in the balance, so one that the balance no longer holds comes back as the whole balance.
    require(_before.cardStake == std::min(goesOn->second, _balance), "a card game went on with another stake");
    _cardGamesToGoOn.erase(goesOn);
  }
  // A machine that is left keeps its bonus game until it is played.
  for (const int machine : _bonusGamesOwed) {
    // Runs after the game just entered has been struck off, so that every machine left in the set
    // must still be held by the game.
    if (game().bonusGames.contains(machine)) continue;
    const int bonusId = tables().getSlotConfig(machine)->bonusId;
    // This text carries its own %d, so it is joined to the format and not to the finished message.
    const char* why = tables().getBonusConfig(bonusId) ? "" : ", having no bonus game %d to open";
    throw std::runtime_error(tav::formatText(std::string("machine %s lost the bonus game that a spin had won") + why,
                                             catalogue::findMachine(machine)->name, bonusId));
  }
  // A win that falls, as the choose game's stop halves it, takes back no more than the balance holds.
  if (_inBonusGame && now.bonusWin != _before.bonusWin) {
    // If the win falls from 800 to 400 while the balance is 300, the ledger takes back 300.
    book("bonus game", std::max(now.bonusWin - _before.bonusWin, -_balance));
  }

  // Auto-spin goes on in the very frame that ends the card game, and its win is then the next stake.
  const int64_t stake = _before.cardStake;
  if (isPlaying<DoubleWinScene>() && now.cardStake != stake && now.spinsAtMachine == _before.spinsAtMachine) {
    require(now.cardStake == 0 || now.cardStake == 2 * stake || now.cardStake == 4 * stake, "a card paid odd odds");
    // The stake is already in the balance, so only the change is booked: from 100, a loss books
    // -100, a doubling 100 and a fourfold win 300.
    book("cards", now.cardStake - stake);
  }
}

// Tank and timed bonus are booked at what they held at the last audit. A chest's prize is drawn,
// so only the possible amounts are put on offer, which must happen before bookPrize() runs.
void Ledger::bookCollections(const Snapshot& now) {
  if (now.tankCoins < _before.tankCoins) book("tank", _before.tankCoins);
  if (!_before.online) return;
  if (now.timedBonusStart != _before.timedBonusStart) book("timed bonus", _before.timedBonus);
  if (now.chestTime != _before.chestTime) tables().getChestPayout(now.level, _offers["chest"]);
}

void Ledger::bookFish() {
  for (const int species : game().unlockedExtraFish) {
    // insert reports false for a fish already owned, so each is paid for once.
    if (!_fishOwned.insert(species).second) continue;
    const ExtraFishConfig& fish = tables().extraFishConfigs.at(species);
    // A fish that is unlocked by a shop product costs no coins.
    if (fish.unlockProduct.empty()) book("fish", -fish.unlockCoin);
  }
}

void Ledger::bookPrize(int64_t amount) {
  if (Screen().find<LotteryPopup>() && isLotteryPrize(amount)) return book("lottery", amount);
  // The first account with a matching amount takes it, and the rest of its offers lapse, since
  // only one of them may be taken.
  for (auto& [account, amounts] : _offers) {
    if (std::ranges::count(amounts, amount) == 0) continue;
    amounts.clear();
    return book(account, amount);
  }
}

}  // namespace test
