#pragma once

#include "core/event/WEventDispatcher.h"
#include "platform/engine/scene/Layer.h"

namespace tav {

inline constexpr char kEventTypeScroll[] = "kEventTypeScroll";
inline constexpr char kEventTypeScrollToPage[] = "kEventTypeScrollToPage";

enum class ScrollOrientation { kHorizontal, kVertical };

class PagedScrollView;

/// Holds a paged view's pages, and tells the view of every move.
class PagedScrollContainer : public engine::Node {
 public:
  explicit PagedScrollContainer(PagedScrollView& view) : _view(view) {}
  void setPosition(engine::Vec2 position) override;

 private:
  PagedScrollView& _view;
};

/// Shows one page of a strip at a time and snaps to a page when the finger lifts. Its position is its lower left
/// corner. It raises kEventTypeScroll on itself whenever the strip moves, and kEventTypeScrollToPage when it settles.
class PagedScrollView : public engine::Layer, public WEventDispatcher {
 public:
  PagedScrollView();
  /// A view without pages, until init() is called.
  static engine::Ref<PagedScrollView> create() { return engine::make<PagedScrollView>(); }
  static engine::Ref<PagedScrollView> create(ScrollOrientation orientation, int pageCount, engine::Size pageSize,
                                             engine::Size viewSize);
  /// A zero `viewSize` clips nothing and takes touches anywhere.
  void init(ScrollOrientation orientation, int pageCount, engine::Size pageSize, engine::Size viewSize);

  /// The owner adds page i here, i page sizes along the axis.
  PagedScrollContainer* container() const { return _container.get(); }
  int currentPage() const { return _currentPage; }
  int firstPage() const { return _firstPage; }
  int lastPage() const { return _lastPage; }

  void moveToPage(int page, bool animate);
  /// Pages may be negative. With `clampDrag` the strip cannot be dragged past the two ends.
  void setScrollRange(int firstPage, int lastPage, bool clampDrag);

  virtual void onScroll() { dispatchEvent(kEventTypeScroll); }
  virtual void onScrollEnd() { dispatchEvent(kEventTypeScrollToPage); }

 protected:
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

 private:
  float pagesDragged(const engine::Touch& touch) const;
  engine::Vec2 positionShowing(float page) const;

  engine::Ref<PagedScrollContainer> _container;
  ScrollOrientation _orientation = ScrollOrientation::kHorizontal;
  engine::Size _pageSize;
  engine::Size _viewSize;
  int _currentPage = 0;
  int _firstPage = 0;
  int _lastPage = 0;
  bool _clampDrag = false;
};

}  // namespace tav
