/*
 * Plays a deal that is fixed in init: the n-th pick finds the n-th value, whichever object is
 * touched. `_pickIndex`, `_opened` and `_winCoin` advance together, in replay for a kept game and
 * in chooseObjCallBack for a live one, and initUI draws the screen from them. Each pick locks the
 * objects until its animation ends, and the stop reveals the rest and ends the game.
 */
#include "game/bonus/choose/ChooseBonusScene.h"

#include "core/res/Localization.h"
#include "core/util/Random.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/data/tuning/TuningLimits.h"

using namespace engine;

namespace {

constexpr float kOpeningSeconds = 0.5F;

// Shrinks the node at once, while the action is being built, so that it is not seen at full size
// first.
Action grow(Node* node) {
  node->setScale(0.2F);
  return act::scaleTo(kOpeningSeconds, 1);
}

}  // namespace

// Keeps a reference, so the theme must outlive the scene.
ChooseBonusScene::ChooseBonusScene(const ChooseTheme& theme) : _theme(theme) {}

bool ChooseBonusScene::init(const BonusConfig* config) {
  const ConfigMan& tables = *ConfigMan::getInstance();
  if (!tuning::chooseUsable(tables.chooseBonusGameProbs, tables.chooseBonusGamePayout)) return false;
  if (!resumeKept(config, [&](const BonusPlay& kept) { return replay(tables, kept); })) return false;
  // Empty unless replay restored a deal; replay leaves nothing behind when it fails, so a dropped
  // game gets a new deal here.
  if (_values.empty()) _values = choose::deal(tables.chooseBonusGameProbs, tables.chooseBonusGamePayout);
  // Sets the id under which keepPick stores the picks, so it must run before the first one.
  return BonusScene::init(config);
}

bool ChooseBonusScene::replay(const ConfigMan& tables, const BonusPlay& kept) {
  if (!choose::isDeal(tables.chooseBonusGameProbs, tables.chooseBonusGamePayout, kept.deal)) return false;
  _values = kept.deal;
  for (const BonusPick& pick : kept.picks) {
    const bool isClosed =
        pick.choice >= 0 && pick.choice < std::ssize(_theme.objects) && !_opened.contains(pick.choice);
    // The stop ends the game, so any pick kept after it makes the save invalid.
    const bool isOver = _pickIndex >= 0 && _values[_pickIndex] == choose::kStop;
    // The order matters: isDeal has ensured a stop among the ten values, and testing `isOver`
    // first keeps `_pickIndex + 1` within them.
    if (!isClosed || isOver || pick.shown != _values[_pickIndex + 1]) {
      _values.clear();
      _opened.clear();
      _pickIndex = -1;
      _winCoin = 0;
      return false;
    }
    _opened[pick.choice] = pick.shown;
    // With a bet of 100, the values 3, 2 and 0 bring the win to 300, 500 and then 250.
    _winCoin = choose::winAfter(_winCoin, _values[++_pickIndex], betTimes(1));
  }
  return true;
}

std::vector<int> ChooseBonusScene::keptDeal() const { return _values; }

int64_t ChooseBonusScene::replayedWin() const { return _winCoin; }

// A pick is paid as it is made.
int64_t ChooseBonusScene::settledWin() const { return _winCoin; }

// A game that goes on shows what the picks made have found.
void ChooseBonusScene::initUI() {
  addStandardFrame(_theme.background);
  ui::addText(board(), tav::localized("choose.rule"), ui::plain(18).boxed(_theme.ruleBox), {160, _theme.ruleY});
  for (int index = 0; index < std::ssize(_theme.objects); ++index) {
    if (const auto opened = _opened.find(index); opened != _opened.end()) {
      addValue(_theme.objects[index].position, opened->second);
    } else {
      addObject(index);
    }
  }
  if (_pickIndex < 0) return;
  showWin(_winCoin, "");
  // A game resumed after its stop goes straight to the reveal, without the explosion.
  if (_values[_pickIndex] == choose::kStop) explodeAnimEnd();
}

void ChooseBonusScene::addObject(int index) {
  const ChooseTheme::Object& object = _theme.objects[index];
  MenuItem* item = ui::addInMenu(board(), ui::makeButton({object.picture}, [this, index] { chooseObjCallBack(index); }),
                                 object.position);
  // A negative horizontal scale flips the picture.
  item->setScale({object.mirrored ? -object.scale : object.scale, object.scale});
  _selectableItems[index] = item;

  if (_theme.bobs) {
    // Gives 0.7 to 0.9 seconds each way, so the objects drift out of step. The item's parent menu
    // moves, and chooseObjCallBack reads that menu's position, so a find appears where the object
    // floated.
    const float seconds = static_cast<float>(tav::Random::i32RandomUniform(7, 9)) / 10;
    item->parent()->runAction(
        act::forever(act::sequence({act::moveBy(seconds, {0, 2}), act::moveBy(seconds, {0, -2})})));
  }
}

void ChooseBonusScene::chooseObjCallBack(int index) {
  // Taken out of the map before the menu is removed, so enableChoose and the final reveal never
  // reach a removed item.
  Node* menu = _selectableItems.extract(index).mapped()->parent();
  const Vec2 position = menu->position();
  menu->removeFromParent();
  enableChoose(false);

  const int value = _values[++_pickIndex];
  _opened[index] = value;
  _winCoin = choose::winAfter(_winCoin, value, betTimes(1));
  // A pick that goes on is kept before it is paid; if the save holds the pick but not its pay,
  // resumeKept makes up the difference through settledWin.
  keepPick({index, value}, value == choose::kStop);
  setWinCoin(_winCoin, value == choose::kStop);
  if (value == choose::kStop) {
    explode(position);
  } else {
    openTreasure(position, value);
  }
}

void ChooseBonusScene::openTreasure(Vec2 position, int value) {
  Sprite* treasure = ui::addSprite(board(), "pirate/bonusgame_treasure.png", position);
  // The total changes and the objects unlock only when the treasure has grown, half a second after
  // the pick.
  treasure->runAction(act::sequence({grow(treasure), act::call([this] { treasureOpenEnd(); }), act::removeSelf()}));
  Node* label = addValue(position, value);
  label->runAction(grow(label));
  ui::playSound("audio/pirate_bonusgame_nextdigit.mp3");
}

void ChooseBonusScene::treasureOpenEnd() {
  showWin(_winCoin, "");
  enableChoose(true);
}

void ChooseBonusScene::explode(Vec2 position) {
  ui::addEffect(board(), "pirate/bonusgame_explode.plist", kOpeningSeconds, position, [this] { explodeAnimEnd(); });
  ui::playSound("audio/pirate_bonusgame_explosion.mp3");
}

void ChooseBonusScene::explodeAnimEnd() {
  showWin(_winCoin, "");
  std::vector<Vec2> closed;
  for (const auto& [index, item] : _selectableItems) closed.push_back(item->parent()->position());
  tav::Random::shuffle(closed);
  // The unused values match the closed objects in number: after four picks `_pickIndex` is 3, and
  // six objects take `_values[4]` to `_values[9]`. Shuffling the positions varies which object
  // shows which.
  for (int next = _pickIndex + 1; const Vec2 position : closed) addValue(position, _values[next++]);
  endGameAfter(4);
}

Node* ChooseBonusScene::addValue(Vec2 position, int value) {
  return ui::addDigits(board(), std::to_string(value), kBonusDigits, position);
}

void ChooseBonusScene::enableChoose(bool enabled) {
  for (const auto& [index, item] : _selectableItems) item->setEnabled(enabled);
}
