#include "game/bonus/BonusRegistry.h"

#include "game/bonus/choose/ChooseThemes.h"
#include "game/bonus/hilo/ChinaBonusScene.h"
#include "game/bonus/hilo/HiLoThemes.h"
#include "game/bonus/matchtwo/JapanBonusScene.h"
#include "game/bonus/matchtwo/MatchTwoThemes.h"
#include "game/bonus/wheel/WheelThemes.h"
#include "game/data/tuning/ConfigMan.h"

void initBonusConfigs() {
  const BonusConfig games[] = {
      {1, RouletteBonusScene::create},    {2, EgyptBonusScene::create},       {3, AdventureBonusScene::create},
      {4, JapanBonusScene::create},       {5, ChinaBonusScene::create},       {6, PirateBonusScene::create},
      {7, WindmillBonusScene::create},    {8, CastleBonusScene::create},      {9, RussiaBonusScene::create},
      {10, AerospaceBonusScene::create},  {11, MayaBonusScene::create},       {12, DinosaurBonusScene::create},
      {13, KaoguBonusScene::create},      {14, SnowBonusScene::create},       {15, EnglandBonusScene::create},
      {16, MiddleEastBonusScene::create}, {17, BrazilBonusScene::create},     {18, SydneyBonusScene::create},
      {19, AutoMobileBonusScene::create}, {20, LightHouseBonusScene::create},
  };
  for (const BonusConfig& game : games) ConfigMan::getInstance()->addBonusConfig(game);
}
