/*
 * Shows one page of a strip by shifting the container that holds the pages. A drag places the
 * container relative to the current page, and lifting the finger turns the distance into a page
 * number, which moveToPage() limits to the range and moves to. Each setPosition() on the container
 * reports a scroll, and the end of a move reports the page. init() creates the container and has
 * to come before any move.
 */
#include "core/ui/PagedScrollView.h"

#include <algorithm>

#include "platform/engine/action/Actions.h"
#include "platform/engine/scene/ClippingNode.h"

namespace tav {

using namespace engine;

namespace {

constexpr float kMoveSeconds = 0.3F;
constexpr float kTurningFraction = 1.0F / 3;

/// The first page wins in an empty range.
template <class Page>
Page limited(Page page, Page first, Page last) {
  return std::max(first, std::min(page, last));
}

}  // namespace

void PagedScrollContainer::setPosition(Vec2 position) {
  Node::setPosition(position);
  // Told after the move, so that listeners find the new position.
  _view.onScroll();
}

PagedScrollView::PagedScrollView() {
  setTouchMode(TouchMode::kSwallow);
  setPlacedByOrigin(false);
  setAnchor(anchor::kBottomLeft);
}

Ref<PagedScrollView> PagedScrollView::create(ScrollOrientation orientation, int pageCount, Size pageSize,
                                             Size viewSize) {
  auto view = create();
  view->init(orientation, pageCount, pageSize, viewSize);
  return view;
}

void PagedScrollView::init(ScrollOrientation orientation, int pageCount, Size pageSize, Size viewSize) {
  _orientation = orientation;
  _currentPage = _firstPage = 0;
  _lastPage = pageCount - 1;
  _pageSize = pageSize;
  _viewSize = viewSize;

  Node* window = this;
  if (viewSize != Size()) window = addChild(make<ClippingNode>(Rect{{}, viewSize}));
  _container = window->addChild(make<PagedScrollContainer>(*this));
}

void PagedScrollView::moveToPage(int page, bool animate) {
  // In a range whose first page lies above its last, a page from the first on goes to the last.
  _currentPage = page < _firstPage ? _firstPage : std::min(page, _lastPage);
  const Vec2 target = positionShowing(static_cast<float>(_currentPage));
  // Also drops the pending onScrollEnd() of a move under way, so only the latest target is
  // reported as reached.
  _container->stopAllActions();
  if (animate) {
    _container->runAction(act::sequence({act::moveTo(kMoveSeconds, target), act::call([this] { onScrollEnd(); })}));
  } else {
    _container->setPosition(target);
    onScrollEnd();
  }
}

void PagedScrollView::setScrollRange(int firstPage, int lastPage, bool clampDrag) {
  _firstPage = firstPage;
  _lastPage = lastPage;
  _clampDrag = clampDrag;
  // A page still inside the new range stays put without an event. With page 5 and a range of 0 to
  // 2, the strip jumps to page 2.
  if (_currentPage < firstPage || _currentPage > lastPage) moveToPage(_currentPage, false);
}

bool PagedScrollView::onTouchBegan(const Touch& touch) {
  // Refused while the strip is still moving, because a drag is measured from the resting place of
  // _currentPage.
  if (!_container || _container->hasActions()) return false;
  return _viewSize == Size() || Rect{{}, _viewSize}.contains(toLocal(touch.location));
}

void PagedScrollView::onTouchMoved(const Touch& touch) {
  // _currentPage stays fixed during the drag, so each move is worked out afresh from the touch's
  // start and no error adds up.
  const float page = static_cast<float>(_currentPage) + pagesDragged(touch);
  _container->setPosition(positionShowing(_clampDrag ? limited<float>(page, _firstPage, _lastPage) : page));
}

void PagedScrollView::onTouchEnded(const Touch& touch) {
  float whole = 0;
  const float part = std::modf(pagesDragged(touch), &whole);
  // Both parts carry the drag's sign. A drag of 1.4 pages gives 1 and 0.4, which is over a third,
  // and so turns two pages; one of -0.2 turns none and snaps back.
  const int turned = (part > kTurningFraction) - (part < -kTurningFraction);
  moveToPage(_currentPage + static_cast<int>(whole) + turned, true);
}

float PagedScrollView::pagesDragged(const Touch& touch) const {
  // Start minus location, so a finger moving left or down leads to higher pages: 120 to the left
  // on pages 300 wide gives 0.4.
  const Vec2 back = touch.start - touch.location;
  const bool horizontal = _orientation == ScrollOrientation::kHorizontal;
  const float pageLength = horizontal ? _pageSize.width : _pageSize.height;
  // A page without length counts as not dragged, which avoids a division by zero.
  return pageLength > 0 ? (horizontal ? back.x : back.y) / pageLength : 0;
}

Vec2 PagedScrollView::positionShowing(float page) const {
  return _pageSize.at(_orientation == ScrollOrientation::kHorizontal ? Vec2(-page, 0) : Vec2(0, -page));
}

}  // namespace tav
