/*
 * Runs the match-two game on screen, while MatchTwoRule decides the values. A tap locks the board
 * and turns the tile, either by shrinking it away under an effect or by flipping it, as the theme
 * has it. Both ways deal one value through dealTo and end in onRevealed, which unlocks the board
 * or celebrates the pair and then pays it. Each pick is kept as it is dealt, so init can replay a
 * game that was cut off.
 */
#include "game/bonus/matchtwo/MatchTwoBonusScene.h"

#include <utility>

#include "core/res/Localization.h"
#include "core/util/Random.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/data/tuning/TuningLimits.h"
#include "platform/engine/audio/Audio.h"

using namespace engine;
using tav::Random;

namespace {

constexpr float kTurnSeconds = 0.5F;
constexpr float kVanishedScale = 0.1F;

Ref<MenuItem> makeFlipTile(const char* sheet, ui::Callback callback) {
  // The sheet's first frame is the tile's back. flip() starts on the same frame, so its swap of
  // nodes does not show.
  const Ref<SpriteFrame> back = ui::loadAnimation(sheet, kTurnSeconds)->frames.front();
  return make<MenuItemImage>(make<Sprite>(back), Ref<Sprite>(), Ref<Sprite>(), std::move(callback));
}

}  // namespace

// Holds the theme by reference, so the theme has to outlive the scene.
MatchTwoBonusScene::MatchTwoBonusScene(const MatchTwoTheme& theme) : _theme(theme) {}

bool MatchTwoBonusScene::init(const BonusConfig* config) {
  const ConfigMan& tables = *ConfigMan::getInstance();
  if (!tuning::matchTwoUsable(tables.matchTwoBonusGameProbs, tables.matchTwoBonusGamePayout)) return false;
  // Rebuilds the kept deck and deals the picks again in their old order, which brings the rule
  // back to the same count of taps and the same pair tiles.
  const auto resume = [&](const BonusPlay& kept) {
    _rule = MatchTwoRule::dealt(tables.matchTwoBonusGameProbs, tables.matchTwoBonusGamePayout, kept.deal,
                                MatchTwoTheme::kTiles);
    for (const BonusPick& pick : kept.picks) {
      // A pick must name a tile on the board that is still unturned: 16 is refused, and so is a
      // second pick of tile 3.
      const bool isHidden = pick.choice >= 0 && pick.choice < MatchTwoTheme::kTiles && !_revealed.contains(pick.choice);
      if (!_rule || !isHidden || !_rule->replayObj(pick.choice, pick.shown)) {
        // Clears what was replayed so far, so that no half-resumed game is left behind.
        _rule.reset();
        _revealed.clear();
        return false;
      }
      _revealed[pick.choice] = pick.shown;
    }
    return _rule.has_value();
  };
  if (!resumeKept(config, resume)) return false;
  // A resumed rule must not be dealt over. From here on _rule holds a value, which keptDeal,
  // initUI and enableChoose rely on without checking.
  if (!_rule) _rule.emplace(tables.matchTwoBonusGameProbs, tables.matchTwoBonusGamePayout);
  return BonusScene::init(config);
}

std::vector<int> MatchTwoBonusScene::keptDeal() const { return _rule->deck(); }

// The same sum that matchAnimEnd pays, or nothing while the pair is still open.
int64_t MatchTwoBonusScene::replayedWin() const { return _rule->matched() ? betTimes(_rule->winningValue()) : 0; }

// A game that goes on shows the tiles that it has turned, and a pair that it has found is paid as it would have been.
void MatchTwoBonusScene::initUI() {
  addStandardFrame(_theme.background);
  const MatchTwoTheme::RuleText& rule = _theme.rule;
  ui::addText(board(), tav::localized("matchtwo.rule"), ui::plain(rule.fontSize, rule.color).boxed({rule.width, 200}),
              {160, rule.y});
  for (int tile = 0; tile < MatchTwoTheme::kTiles; ++tile) {
    if (const auto revealed = _revealed.find(tile); revealed != _revealed.end()) {
      showTurned(tile, revealed->second);
    } else {
      addTile(tile);
    }
  }
  if (_theme.music) Audio::getInstance()->playMusic(_theme.music);
  // Only a resumed game can have its pair here. It locks the tiles that are left and goes straight
  // to the celebration.
  if (!_rule->matched()) return;
  enableChoose(false);
  onRevealed();
}

// Does not call dealTo, since the replay in init has already dealt this value and another call
// would move the deck on. The look is drawn afresh, so it may differ from the one seen before.
void MatchTwoBonusScene::showTurned(int tile, int value) {
  const Vec2 position = getIconPosition(tile);
  if (_theme.effectSheet) {
    _tileNodes[tile] = ui::addDigits(board(), std::to_string(value), kBonusDigits, position);
    return;
  }
  const char* look = _theme.tiles[Random::i32RandomUniform(_theme.tiles.size() - 1)];
  _tileNodes[tile] = ui::add(board(), make<Sprite>(ui::loadAnimation(look, kTurnSeconds)->frames.back()), position);
  showValueOnFace(tile, value);
}

// Call it once for each turned tile. The value depends on how many tiles were turned before, not
// on which tile this is.
int MatchTwoBonusScene::dealTo(int tile) {
  const int value = _rule->chooseObj(tile);
  _revealed[tile] = value;
  keepPick({tile, value});
  return value;
}

void MatchTwoBonusScene::onExit() {
  if (_theme.stopsMusic) Audio::getInstance()->stopMusic();
}

void MatchTwoBonusScene::addTile(int tile) {
  const char* look = _theme.tiles[Random::i32RandomUniform(_theme.tiles.size() - 1)];
  const auto callback = [this, tile, look] { chooseObjCallBack(tile, look); };
  const Ref<MenuItem> item =
      _theme.effectSheet ? Ref<MenuItem>(ui::makeButton({look}, callback)) : makeFlipTile(look, callback);

  const MatchTwoTheme::Variety& variety = _theme.variety;
  // The range is in tenths: 7 to 10 gives 0.7, 0.8, 0.9 or 1. A mirrored tile gets the same size
  // with a negative x scale.
  const float scale = static_cast<float>(Random::i32RandomUniform(variety.smallest, variety.largest)) / 10;
  item->setScale({variety.mirrors && Random::i32RandomUniform(1) ? -scale : scale, scale});
  _selectableItems[tile] = ui::addInMenu(board(), item, getIconPosition(tile));
  // The node kept is the menu around the item, so replaceTile later removes both.
  _tileNodes[tile] = item->parent();
}

void MatchTwoBonusScene::chooseObjCallBack(int tile, const char* look) {
  // Locks while the tapped item is still in the map, so it is disabled as well. Once extracted,
  // enableChoose no longer reaches it, and a turned tile cannot be tapped again.
  enableChoose(false);
  ui::playSound(_theme.turnSound);
  MenuItem* item = _selectableItems.extract(tile).mapped();
  if (_theme.effectSheet) {
    // Scales both axes by one factor, so a mirrored tile stays mirrored: (-0.8, 0.8) shrinks to
    // (-0.1, 0.1).
    const Vec2 vanished = item->scale() * (kVanishedScale / item->scale().y);
    item->runAction(act::sequence({act::scaleTo(kTurnSeconds, vanished), act::call([this, tile] { scaleEnd(tile); })}));
  } else {
    flip(tile, look);
  }
}

// The value is dealt while the effect starts, so the rule already knows of a match when effectEnd
// asks. The digits grow from the size at which the tile vanished.
void MatchTwoBonusScene::scaleEnd(int tile) {
  const Vec2 position = getIconPosition(tile);
  ui::addEffect(board(), _theme.effectSheet, kTurnSeconds, position, [this] { effectEnd(); });
  Node* value = ui::addDigits(board(), std::to_string(dealTo(tile)), kBonusDigits, position);
  value->setScale(kVanishedScale);
  value->runAction(act::scaleTo(kTurnSeconds, 1));
  replaceTile(tile, value);
}

void MatchTwoBonusScene::flip(int tile, const char* sheet) {
  const Ref<Animation> turn = ui::loadAnimation(sheet, kTurnSeconds);
  Sprite* face = ui::add(board(), make<Sprite>(turn->frames.front()), getIconPosition(tile));
  face->runAction(act::sequence({act::animate(*turn), act::call([this, tile] { flipAnimEnd(tile); })}));
  // The face must be in _tileNodes before the turn ends, because flipAnimEnd writes the value on
  // the node found there.
  replaceTile(tile, face);
}

void MatchTwoBonusScene::flipAnimEnd(int tile) {
  showValueOnFace(tile, dealTo(tile));
  onRevealed();
}

void MatchTwoBonusScene::showValueOnFace(int tile, int value) {
  Node* face = _tileNodes[tile];
  const Vec2 middle = face->contentSize().center();
  // Digits and coin are children of the face, so they pulse along with it when the pair is found.
  ui::addDigits(face, std::to_string(value), kBonusDigits, middle + Vec2(0, 15))->setScale(0.5F);
  ui::addSprite(face, "ui/bonusgame/matchtwo_coin.png", middle - Vec2(0, 15));
}

void MatchTwoBonusScene::replaceTile(int tile, Node* face) {
  std::exchange(_tileNodes[tile], face)->removeFromParent();
}

void MatchTwoBonusScene::onRevealed() {
  if (!_rule->matched()) return enableChoose(true);

  ui::playSound("audio/dbg_win.mp3");
  const Action pulse = act::repeat(2, act::sequence({act::scaleTo(0.5F, 1.2F), act::scaleTo(0.5F, 1)}));
  // Only the first tile's action carries the callback, so the win is paid once, after two pulses
  // of one second each.
  _tileNodes[_rule->pairFirstTile()]->runAction(act::sequence({pulse, act::call([this] { matchAnimEnd(); })}));
  _tileNodes[_rule->pairSecondTile()]->runAction(pulse);
}

void MatchTwoBonusScene::matchAnimEnd() {
  const int64_t win = betTimes(_rule->winningValue());
  showWin(win, "$");
  setWinCoin(win, true);
  endGameAfter(2);
}

void MatchTwoBonusScene::enableChoose(bool enabled) {
  // Once the pair is found, no caller can unlock the board again.
  enabled = enabled && !_rule->matched();
  for (const auto& [tile, item] : _selectableItems) item->setEnabled(enabled);
}
