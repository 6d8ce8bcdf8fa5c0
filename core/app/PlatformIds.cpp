#include "core/app/PlatformIds.h"

#include <cstdint>
#include <vector>

#include "platform/engine/base/Immortal.h"

namespace tav {
namespace {

/// The names of a run of consecutive ids.
struct NameTable {
  int firstId;
  std::vector<std::string> names;

  bool holds(int id) const { return id >= firstId && int64_t{id} - firstId < std::ssize(names); }
};

struct Tables {
  NameTable targets{TargetPlatform::kIOS, {"IOS", "Android"}};
  NameTable accounts{AccountType::kIOS, {"IOS", "Android", "Facebook", "QQ", "WeiXin", "SinaWeiBo"}};
  NameTable purchases{
      PurchasePlatform::kAppStore,
      {"AppStore", "GooglePlay", "MOLPointsWallet", "MOLPointsCard", "MyCard", "Fortumo", "BShark", "CMGC"}};
  NameTable iosStores{ReleasePlatform::kAppStore, {"AppStore", "91", "iTools", "PP", "TongBuTui", "KuaiYong", "XY"}};
  NameTable androidStores{
      ReleasePlatform::kGooglePlay,
      {"GooglePlay", "Amazon",  "SamSung",     "YingYongBao", "360",           "WanDouJia",      "MiGu",
       "MMStore",    "WoStore", "PlayCN",      "91",          "DuoKu",         "XiaoMi",         "UC",
       "HuaWei",     "Lenovo",  "ZhongXin",    "KuPai",       "AnZhiShiChang", "AnZhuoShiChang", "JiFengShiChang",
       "DangLe",     "NDuo",    "YingYongHui", "MeiZu",       "EOEmarket",     "MuMaYi",         "SuoAi",
       "OppoKeKe",   "3G",      "FeiLiu"}};
  std::string noName;
};

const Tables& tables() {
  static engine::Immortal<Tables> instance;
  return *instance;
}

const std::string& nameIn(const NameTable& table, int id) {
  return table.holds(id) ? table.names[id - table.firstId] : tables().noName;
}

}  // namespace

const std::string& TargetPlatform::getTargetPlatformName(int id) { return nameIn(tables().targets, id); }

const std::string& AccountType::getAccountTypeName(int id) { return nameIn(tables().accounts, id); }

const std::string& PurchasePlatform::getPurchasePlatformName(int id) { return nameIn(tables().purchases, id); }

const std::string& ReleasePlatform::getReleasePlatformName(int id) {
  return nameIn(id < kGooglePlay ? tables().iosStores : tables().androidStores, id);
}

bool ReleasePlatform::isValidReleasePlatform(int targetPlatform, int releasePlatform) {
  switch (targetPlatform) {
    case TargetPlatform::kIOS: return tables().iosStores.holds(releasePlatform);
    case TargetPlatform::kAndroid: return tables().androidStores.holds(releasePlatform);
    default: return false;
  }
}

}  // namespace tav
