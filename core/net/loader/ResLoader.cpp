/*
 * Writes the answer on the worker thread before the base class handles it, so that the file is
 * complete by then.
 */
#include "core/net/loader/ResLoader.h"

#include "core/util/CommonUtils.h"

namespace tav {

void ResLoader::onResponseSuccess(const HttpReq& request, const std::string& answer) {
  // When saving is on, an empty path counts as a failed save.
  if (_saveToFile && (_savePath.empty() || !CommonUtils::writeFile(_savePath, answer))) {
    URLLoadEvent event(kEventTypeResSaveFailed, this);
    dispatchEvent(&event);
    return;
  }
  URLLoader::onResponseSuccess(request, answer);
}

}  // namespace tav
