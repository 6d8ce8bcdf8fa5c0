#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/event/WEventDispatcher.h"
#include "platform/engine/resource/Texture.h"
#include "platform/engine/scene/Sprite.h"

namespace tav {

/// A node that shows a remote picture: the placeholder until it has come, the failure node if it does not.
/// Pictures are cached under the last segment of their URL, whatever its host and folders.
class ImageLoader : public engine::Node {
 public:
  /// `failureNode` may be null, and the placeholder then stays. A size of (0, 0) keeps the picture's own.
  ImageLoader(std::string url, engine::Ref<Node> placeholder, bool saveToLocal, engine::Ref<Node> failureNode,
              engine::Size size);

  static engine::Ref<ImageLoader> create(std::string url, engine::Ref<Node> placeholder, bool saveToLocal,
                                         engine::Ref<Node> failureNode, engine::Size size);

  /// Shows the cached picture, or starts its download. The node may be destroyed while that is under way.
  void load();

  /// Ends with "/".
  static const std::string& getLocalCacheRootDir();
  /// Empties the cache when it holds at least `maxBytes`.
  static void clearLocalCache(int64_t maxBytes);

 protected:
  /// The picture has been added as a child.
  virtual void onLoadSprite(engine::Sprite* /*sprite*/) {}

 private:
  std::string fileName() const { return _url.substr(_url.rfind('/') + 1); }
  std::string localPath() const { return getLocalCacheRootDir() + fileName(); }

  void download();
  void onEventLoadComplete(WEvent* event);
  void onEventLoadFail(WEvent* event);
  void onLoadTexture(const engine::Ref<engine::Texture>& texture);
  void onLoadFail();

  std::string _url;
  bool _saveToLocal;
  engine::Ref<Node> _placeholder;
  engine::Ref<Node> _failureNode;
  engine::Size _size;
  /// The ties to the pending download, whose loader owns itself.
  std::vector<Subscription> _download;
};

}  // namespace tav
