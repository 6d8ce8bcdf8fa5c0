/*
 * Brings the sign and the helicopter in line with the news tables on each refresh(). A null menu
 * pointer means that the element is not on the map, so repeated calls add nothing twice.
 */
#include "game/screens/map/MapNews.h"

#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/screens/map/MapParts.h"
#include "game/screens/popups/NewsPopup.h"

using namespace mapParts;

void MapNews::refresh() {
  const ConfigMan& tables = *ConfigMan::getInstance();
  if (tables.news.empty()) {
    dismiss(_newsMenu);
    dismiss(_helicopterMenu);
    return;
  }

  const auto open = [this] { newsBtnCallBack(); };
  // This only ever adds the sign; it goes when the news is opened or the list is empty.
  if (!_newsMenu && tables.checkNewNews()) {
    _newsMenu = addOnLandscape(this, ui::makeButton({"ui/main/news_btn_up.png"}, open), at(_world.news));
    _newsMenu->runAction(bobbing(10, 0.5F));
  }
  if (!_helicopterMenu) {
    const auto helicopter = makeAnimatedButton(*ui::loadAnimation("ui/main/helicopter.plist", 0.5F), 0, open);
    _helicopterMenu = addOnLandscape(this, helicopter, at(_world.helicopter));
  }
}

void MapNews::newsBtnCallBack() {
  ui::playClick();
  NewsPopup::open(_popupParent);
  const std::vector<News>& news = ConfigMan::getInstance()->news;
  // The first entry's date is recorded as the latest the player has seen. The helicopter stays, so
  // the news can be opened again.
  if (!news.empty()) Game::getInstance()->latestNewsDate = news.front().date;
  dismiss(_newsMenu);
}
