#include "services/shop/googleplay/ReceiptFile.h"

#include <utility>

#include "config/Settings.h"
#include "core/util/CommonUtils.h"
#include "platform/engine/base/Log.h"

namespace tav {
namespace {

constexpr bool kCompressed = true;

}  // namespace

std::string ReceiptFile::orderOf(const GooglePlayPurchase& purchase) {
  return purchase.orderId.empty() ? purchase.sku + "@" + std::to_string(purchase.purchaseTime) : purchase.orderId;
}

void ReceiptFile::open(std::string path) {
  _path = std::move(path);
  if (!CommonUtils::isFileExist(_path) || load()) return;

  _contents = {};
  const std::string aside = CommonUtils::keepAside(_path);
  engine::log("error:ReceiptFile::open unreadable receipts ",
              aside.empty() ? "cannot be moved aside" : "moved to " + aside);
}

bool ReceiptFile::keep(const GooglePlayPurchase& purchase) {
  const auto [entry, isNew] = _contents.purchases.try_emplace(orderOf(purchase), purchase);
  if (!isNew || save()) return true;
  _contents.purchases.erase(entry);
  return false;
}

void ReceiptFile::forget(const std::string& order) {
  if (_contents.purchases.erase(order) > 0) save();
}

bool ReceiptFile::load() {
  try {
    return CommonUtils::loadObjectFromFile(_path, _contents, settings::kUserDefaultsKey, settings::kFileMapOffset,
                                           settings::kFileMapMask, kCompressed);
  } catch (const BinaryStreamException&) {
    return false;
  }
}

bool ReceiptFile::save() const {
  const bool saved = CommonUtils::saveObjectToFile(_path, _contents, settings::kUserDefaultsKey,
                                                   settings::kFileMapOffset, settings::kFileMapMask, kCompressed);
  if (!saved) engine::log("error:ReceiptFile::save cannot write ", _path);
  return saved;
}

}  // namespace tav
