#pragma once

#include "core/ui/PagedScrollView.h"
#include "platform/engine/scene/Sprite.h"

/// A row of dots, centred on the node's position, of which the lit one follows a paged view.
class PageDots : public engine::Node {
 public:
  explicit PageDots(tav::PagedScrollView& view);

 private:
  engine::Vec2 getPageIndicatorPos(int page) const;
  void onScrollToPage();

  tav::PagedScrollView& _view;
  engine::Sprite* _lit;
  tav::Subscription _following;
};
