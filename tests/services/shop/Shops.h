#pragma once

#include <gmock/gmock.h>
#include <json/value.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/app/PlatformIds.h"
#include "services/shop/ShopMan.h"
#include "services/shop/records/ShopAnswers.h"
#include "services/shop/records/ShopConfigs.h"
#include "tests/support/JavaPart.h"

namespace test {

using Platform = tav::PurchasePlatform;

Json::Value json(const std::string& text);

template <class Record>
Record decoded(const Json::Value& value) {
  Record record;
  tav::JsonStream(value).pop(record);
  return record;
}

/// All seven shops on the real Java sandbox, with a player who confirms every payment. The test plays the server.
class Shops {
 public:
  /// One product, "coins", of 500 coins, with the members of every platform.
  static const std::string kCatalogue;

  Shops();

  static tav::ShopMan& shop(int platform) { return *tav::ShopMan::getSupportedShopMan(platform); }

  /// Each of these returns once the Java part has answered.
  void install(int platform, const std::string& catalogue = kCatalogue);
  void buy(int platform, const std::string& productId = "coins");
  void openMolPage(int platform, const std::string& url = "https://pay.example/page");
  /// Buys, and takes a MOL purchase on through its payment page.
  void pay(int platform);

  /// Answers the latest request by echoing its members, with `changes` laid over them.
  void verify(int platform, bool ok = true, const std::string& changes = "{}");

  /// The callbacks since the last time: "start", "paid <receipt>", "delivered <hundredths> <receipt>" and "failed".
  std::vector<std::string> takeCallbacks() { return std::exchange(_callbacks, {}); }

  JavaPart java;
  std::vector<Json::Value> requests;
  /// The orders booked in the player's state, which no test of this fixture writes to disk.
  std::set<std::string> deliveredOrders;

 private:
  std::vector<std::string> _callbacks;
};

class ShopTest : public testing::Test, public Shops {};

}  // namespace test
