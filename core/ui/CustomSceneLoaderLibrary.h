#pragma once

#include "platform/engine/scenefile/NodeLoaderLibrary.h"

namespace tav {

/// Loads a scroll button, with a control button's properties.
class ScrollControlButtonLoader : public engine::ControlButtonLoader {
 public:
  static engine::Ref<ScrollControlButtonLoader> loader() { return engine::make<ScrollControlButtonLoader>(); }
  engine::Ref<engine::Node> createNode() const override;
};

/// Loads a paged scroll view, with a layer's properties; it has no pages until its owner calls init().
class PagedScrollViewLoader : public engine::LayerLoader {
 public:
  static engine::Ref<PagedScrollViewLoader> loader() { return engine::make<PagedScrollViewLoader>(); }
  engine::Ref<engine::Node> createNode() const override;
};

/// The engine's node loaders together with the toolkit's.
class CustomSceneLoaderLibrary {
 public:
  static engine::NodeLoaderLibrary* getLibrary();

 private:
  CustomSceneLoaderLibrary();

  engine::NodeLoaderLibrary _library;
};

}  // namespace tav
