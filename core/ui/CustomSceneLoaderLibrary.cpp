/*
 * Adds loaders for two toolkit widgets to a node loader library, each under its class name, and
 * hands out that library.
 */
#include "core/ui/CustomSceneLoaderLibrary.h"

#include "core/ui/PagedScrollView.h"
#include "core/ui/ScrollControls.h"

namespace tav {

engine::Ref<engine::Node> ScrollControlButtonLoader::createNode() const { return ScrollControlButton::create(); }

engine::Ref<engine::Node> PagedScrollViewLoader::createNode() const { return PagedScrollView::create(); }

CustomSceneLoaderLibrary::CustomSceneLoaderLibrary() {
  _library.registerNodeLoader("ScrollControlButton", ScrollControlButtonLoader::loader());
  _library.registerNodeLoader("PagedScrollView", PagedScrollViewLoader::loader());
}

engine::NodeLoaderLibrary* CustomSceneLoaderLibrary::getLibrary() {
  // Built on the first call, so the registrations run once; callers share the library and do not
  // own it.
  static CustomSceneLoaderLibrary instance;
  return &instance._library;
}

}  // namespace tav
