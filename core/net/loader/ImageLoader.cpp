/*
 * Looks for the picture under its local path and downloads it only when it is not there. The
 * download ends in one of two events, which lead to onLoadTexture() or onLoadFail(), and these
 * swap the child nodes. The subscriptions in _download keep a loader that outlives this node from
 * calling into it.
 */
#include "core/net/loader/ImageLoader.h"

#include "core/net/HttpMan.h"
#include "core/net/loader/URLLoader.h"
#include "core/res/CacheDirectories.h"
#include "core/util/ClientUtils.h"
#include "core/util/CommonUtils.h"
#include "platform/engine/backend/Backend.h"
#include "platform/engine/resource/FileUtils.h"
#include "platform/engine/resource/TextureCache.h"

namespace tav {

ImageLoader::ImageLoader(std::string url, engine::Ref<Node> placeholder, bool saveToLocal,
                         engine::Ref<Node> failureNode, engine::Size size)
    : _url(std::move(url)),
      _saveToLocal(saveToLocal),
      _placeholder(std::move(placeholder)),
      _failureNode(std::move(failureNode)),
      _size(size) {
  addChild(_placeholder);
  // A hidden child from the start, so that onLoadFail() only has to show it.
  if (_failureNode) addChild(_failureNode)->setVisible(false);
}

engine::Ref<ImageLoader> ImageLoader::create(std::string url, engine::Ref<Node> placeholder, bool saveToLocal,
                                             engine::Ref<Node> failureNode, engine::Size size) {
  return engine::make<ImageLoader>(std::move(url), std::move(placeholder), saveToLocal, std::move(failureNode), size);
}

void ImageLoader::load() {
  // The name comes from the URL and is joined to the cache directory, so one that fails the check
  // is neither looked up nor downloaded. A URL ending in "/a/b.png?v=2" gives "b.png?v=2", query
  // included.
  if (!fileName().empty() && !engine::isSafeRelativePath(fileName())) {
    onLoadFail();
  } else if (const auto texture = engine::TextureCache::getInstance()->tryLoad(localPath())) {
    onLoadTexture(texture);
  } else {
    download();
  }
}

const std::string& ImageLoader::getLocalCacheRootDir() {
  static const std::string directory = [] {
    std::string path = cacheDirectories().front() + "/__cache_images__/";
    CommonUtils::mkdir(path);
    return path;
  }();
  return directory;
}

void ImageLoader::clearLocalCache(int64_t maxBytes) {
  const std::string& directory = getLocalCacheRootDir();
  if (CommonUtils::getDirSize(directory) < maxBytes) return;
  ClientUtils::rmdir(directory);
  // Needed because getLocalCacheRootDir() creates the directory only on its first call.
  CommonUtils::mkdir(directory);
}

void ImageLoader::download() {
  std::unique_ptr<URLLoader> loader = URLLoader::newInstance();
  // When load() is called again, this cuts the ties to an earlier download, whose answer is then
  // ignored.
  _download.clear();
  _download.push_back(loader->subscribe(kEventTypeLoadComplete, [this](WEvent* event) { onEventLoadComplete(event); }));
  _download.push_back(loader->subscribe(kEventTypeLoadFailed, [this](WEvent* event) { onEventLoadFail(event); }));
  loader->setAutoDelete(true);
  // From here on the loader owns itself and may end at any moment, so the subscriptions and the
  // automatic deletion must be set up before the request, and the loader not used after it.
  loader.release()->get(_url, "", URLLoader::kDownloadTimeoutSeconds, HttpMan::kDownloadPriority);
}

void ImageLoader::onEventLoadComplete(WEvent* event) {
  _download.clear();
  engine::ImageCodec& codec = *engine::backend().images;
  // The content must be read during the delivery, since the loader is deleted after it.
  std::optional<engine::Image> image = codec.decode(static_cast<URLLoadEvent*>(event)->loader->getContent());
  if (!image) {
    onLoadFail();
    return;
  }
  // Saving comes first, because the image is moved into the texture below. The texture is cached
  // under the local path even without a file, which is the key that load() looks up.
  if (_saveToLocal) codec.save(*image, localPath(), true);
  onLoadTexture(
      engine::TextureCache::getInstance()->add(localPath(), engine::make<engine::Texture>(std::move(*image))));
}

void ImageLoader::onEventLoadFail(WEvent* /*event*/) {
  _download.clear();
  onLoadFail();
}

void ImageLoader::onLoadTexture(const engine::Ref<engine::Texture>& texture) {
  _placeholder->removeFromParent();
  if (_failureNode) _failureNode->removeFromParent();

  const auto frame = engine::make<engine::SpriteFrame>(localPath(), texture);
  engine::Sprite* sprite = addChild(engine::make<engine::Sprite>(frame));
  // Each axis is scaled on its own, so the proportions may change: a picture of 200 by 50 with a
  // size of (100, 100) gets the scales 0.5 and 2.
  if (_size.width != 0 || _size.height != 0) {
    sprite->setScale({_size.width / sprite->contentSize().width, _size.height / sprite->contentSize().height});
  }
  onLoadSprite(sprite);
}

void ImageLoader::onLoadFail() {
  if (!_failureNode) return;
  _placeholder->removeFromParent();
  _failureNode->setVisible(true);
}

}  // namespace tav
