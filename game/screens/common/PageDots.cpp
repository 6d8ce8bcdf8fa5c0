#include "game/screens/common/PageDots.h"

#include "game/screens/common/Ui.h"

using namespace engine;

PageDots::PageDots(tav::PagedScrollView& view) {
  const auto getPageIndicatorPos = [last = view.lastPage()](int page) { return Vec2(16 * page - 8 * last, 0); };
  for (int page = 0; page <= view.lastPage(); ++page) {
    ui::addSprite(this, "ui/main/page_indicator_bg.png", getPageIndicatorPos(page));
  }
  Sprite* lit = ui::addSprite(this, "ui/main/page_indicator.png", getPageIndicatorPos(0));
  _following = view.subscribe(tav::kEventTypeScrollToPage,
                              [=, &view](tav::WEvent*) { lit->setPosition(getPageIndicatorPos(view.currentPage())); });
}
