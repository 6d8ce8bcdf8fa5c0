/*
 * Lays one dim dot per page when it is built, then moves a single lit sprite among their places
 * whenever the view reports a scroll.
 */
#include "game/screens/common/PageDots.h"

#include "game/screens/common/Ui.h"

using namespace engine;

PageDots::PageDots(tav::PagedScrollView& view) : _view(view) {
  for (int page = 0; page <= view.lastPage(); ++page) {
    ui::addSprite(this, "ui/main/page_indicator_bg.png", getPageIndicatorPos(page));
  }
  _lit = ui::addSprite(this, "ui/main/page_indicator.png", getPageIndicatorPos(0));
  _following = view.subscribe(tav::kEventTypeScrollToPage, [this](tav::WEvent*) { onScrollToPage(); });
}

// Dots stand 16 apart around zero: three pages give -16, 0 and 16.
Vec2 PageDots::getPageIndicatorPos(int page) const { return Vec2(16 * page - 8 * _view.lastPage(), 0); }

void PageDots::onScrollToPage() { _lit->setPosition(getPageIndicatorPos(_view.currentPage())); }
