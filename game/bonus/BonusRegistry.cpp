/*
 * Joins the catalogue's bonus games to their screens by theme name and registers each match with
 * ConfigMan. The catalogue drives the loop, so a screen that no game names is simply not
 * registered.
 */
#include "game/bonus/BonusRegistry.h"

#include <algorithm>
#include <string_view>

#include "game/bonus/choose/ChooseThemes.h"
#include "game/bonus/hilo/ChinaBonusScene.h"
#include "game/bonus/hilo/HiLoThemes.h"
#include "game/bonus/matchtwo/JapanBonusScene.h"
#include "game/bonus/matchtwo/MatchTwoThemes.h"
#include "game/bonus/wheel/WheelThemes.h"
#include "game/data/catalogue/Machines.h"
#include "game/data/tuning/ConfigMan.h"
#include "platform/engine/base/Log.h"

namespace {

// `theme` must equal the catalogue's text exactly, case included. `create` is a plain function
// pointer, which the static `create` of each themed scene fits without a wrapper.
struct Screen {
  std::string_view theme;
  BonusConfig::Factory::result_type (*create)(const BonusConfig*);
};

/// The screen of each theme of the catalogue's bonus games.
const Screen kScreens[] = {
    {"roulette", RouletteBonusScene::create},
    {"egypt", EgyptBonusScene::create},
    {"adventure", AdventureBonusScene::create},
    {"japan", JapanBonusScene::create},
    {"china", ChinaBonusScene::create},
    {"pirate", PirateBonusScene::create},
    {"windmill", WindmillBonusScene::create},
    {"castle", CastleBonusScene::create},
    {"russia", RussiaBonusScene::create},
    {"aerospace", AerospaceBonusScene::create},
    {"maya", MayaBonusScene::create},
    {"dinosaur", DinosaurBonusScene::create},
    {"kaogu", KaoguBonusScene::create},
    {"snow", SnowBonusScene::create},
    {"england", EnglandBonusScene::create},
    {"middleeast", MiddleEastBonusScene::create},
    {"brazil", BrazilBonusScene::create},
    {"sydney", SydneyBonusScene::create},
    {"automobile", AutoMobileBonusScene::create},
    {"lighthouse", LightHouseBonusScene::create},
};

}  // namespace

void initBonusConfigs() {
  for (const catalogue::BonusGame& game : catalogue::kBonusGames) {
    // Searches by theme, not by position, so the table's order is free. Two games of one theme
    // would share a factory, each under its own id.
    const auto screen = std::ranges::find(kScreens, game.theme, &Screen::theme);
    if (screen == std::end(kScreens)) {
      engine::log("error:initBonusConfigs bonus game ", game.id, " has no screen for its theme ", game.theme);
      // Only this game stays unregistered; the rest of the catalogue is still handled.
      continue;
    }
    ConfigMan::getInstance()->addBonusConfig({game.id, screen->create});
  }
}
