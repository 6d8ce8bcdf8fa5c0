#include "game/screens/slot/presentation/SymbolEffects.h"

#include "game/screens/common/Ui.h"

using namespace engine;

namespace {

constexpr float kSheetSeconds = 2;
constexpr float kEffectSeconds = 1;

Action swelling(EffectOccasion occasion) {
  if (occasion == EffectOccasion::kFishFood) return act::sequence({act::scaleTo(0.5F, 1.3F), act::scaleTo(0.5F, 1)});
  const float peak = occasion == EffectOccasion::kWinningLine ? 1.5F : 1.2F;
  // 0.4 + 0.4 + 0.2 makes one second, so two swells fill kTwoBlinksSeconds.
  return act::sequence({act::scaleTo(0.4F, peak), act::scaleTo(0.4F, 1), act::delay(0.2F)});
}

}  // namespace

Action blinking() {
  // 0.3 + 0.3 + 0.2 seconds visible and 0.2 hidden make one second. It opens with show(), so it
  // can be run on a hidden node.
  return act::forever(act::sequence({act::show(), act::fadeTo(0.3F, 128), act::fadeTo(0.3F, kOpaque), act::delay(0.2F),
                                     act::hide(), act::delay(0.2F)}));
}

float effectSeconds(const SlotConfig& machine, int symbolId) {
  const SymbolKind kind = machine.symbols().at(symbolId).kind;
  if (kind == SymbolKind::kNone) return 0;
  // 4 seconds for kPlainSpecial, whose sheet takes 2, and 2 seconds for the other animated kinds.
  return 2 * (kind == SymbolKind::kPlainSpecial ? kSheetSeconds : kEffectSeconds);
}

Sprite* animateSymbol(ReelBoard& board, CellPosition cell, EffectOccasion occasion) {
  const SlotConfig& machine = board.machine();
  const int id = board.symbolAt(cell);
  const SymbolKind kind = machine.symbols().at(id).kind;
  if (kind == SymbolKind::kNone) return nullptr;

  Sprite* standIn = board.addStandIn(cell);
  const auto repeat = [standIn](std::vector<Action> steps) {
    standIn->runAction(act::forever(act::sequence(std::move(steps))));
  };
  switch (kind) {
    case SymbolKind::kNone: break;
    case SymbolKind::kPlainSpecial: repeat({ui::playSheet(machine.getSymbolAnim(id, ".plist"), kSheetSeconds)}); break;
    // On its way to the negative width the symbol passes through zero, so it seems to turn over
    // and back.
    case SymbolKind::kHigh: repeat({act::scaleTo(0.5F, Vec2(-1.2, 1.2)), act::scaleTo(0.5F, 1)}); break;
    case SymbolKind::kBlinking: standIn->runAction(blinking()); break;
    case SymbolKind::kSpecial:
      ui::addSprite(standIn, machine.getSymbolAnim(id, ".png"), standIn->contentSize().center())
          ->runAction(act::forever(act::rotateBy(kEffectSeconds, 360)));
      break;
    case SymbolKind::kFishFood:
      // On a winning line it swells twice and then rests, while the other kinds go on until the line is cleared.
      if (occasion == EffectOccasion::kWinningLine) {
        standIn->runAction(act::repeat(2, swelling(occasion)));
      } else {
        repeat({swelling(occasion)});
      }
      break;
    // The two tints cancel out; unequal ones would drift with each repeat.
    case SymbolKind::kLow: repeat({act::tintBy(0.5F, -150, -150, -150), act::tintBy(0.5F, 150, 150, 150)}); break;
  }
  return standIn;
}
