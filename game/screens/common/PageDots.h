#pragma once

#include "core/ui/PagedScrollView.h"

/// A row of dots, centred on the node's position, of which the lit one follows a paged view.
class PageDots : public engine::Node {
 public:
  explicit PageDots(tav::PagedScrollView& view);

 private:
  tav::Subscription _following;
};
