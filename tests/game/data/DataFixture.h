/*
 * Gives the data tests a common starting point and a readable record of the events that the game
 * raises. The fixture resets the shared game object, applies the default tuning and then
 * subscribes to six event types, whose events are turned into short texts for takeEvents to hand
 * over. The free functions convert between records, JSON values and JSON text.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <utility>
#include <vector>

#include "core/stream/JsonText.h"
#include "core/thread/Thread.h"
#include "core/util/ManualClock.h"
#include "core/util/Random.h"
#include "game/data/event/EventMan.h"
#include "game/data/items/ItemManager.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ApplyTuning.h"
#include "game/data/tuning/BetConfig.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/data/tuning/DefaultTuning.h"
#include "tests/support/LogCapture.h"

inline Json::Value jsonOf(const tav::JsonStreamObj& record) {
  Json::Value json;
  tav::JsonStream(json).push(record);
  return json;
}

inline Json::Value parsed(std::string_view text) {
  Json::Value json;
  // A function that returns a value cannot use the ASSERT macros, so bad text is recorded as a
  // failure and the test goes on with whatever was parsed.
  EXPECT_TRUE(tav::parseJson(text, json)) << text;
  return json;
}

template <class Record>
Record decoded(const Json::Value& json) {
  Record record;
  tav::JsonStream(json).pop(record);
  return record;
}

/// A blank player with an empty inventory, under the built-in tuning and a fixed seed.
class DataFixture : public testing::Test {
 protected:
  static constexpr int64_t kNow = 1'700'000'000;

  DataFixture() {
    tav::Thread::recordMainThreadId();
    tav::Random::seed(7);
    applyTuning(defaultTuning());
    // Assigns into the shared object instead of replacing it, so references to it stay valid.
    game = Game();
    game.inventory.init();
    // Subscribing comes last, so events raised by the setup above are not recorded.
    for (const char* type : {kEventTypeBuffChanged, kEventTypeBuffUpdate, kEventTypeInventoryAddItem,
                             kEventTypeInventoryDecItem, kEventTypeCoinChanged, kEventTypeLevelChanged}) {
      _subscriptions.push_back(EventMan::getInstance()->subscribe(
          type, [this](tav::WEvent* event) { _events.push_back(describe(*event)); }));
    }
  }

  /// The events since the last call, such as "BuffUpdate item 2 left 19".
  std::vector<std::string> takeEvents() { return std::exchange(_events, {}); }

  tav::ManualClock clock{std::chrono::seconds(kNow)};
  test::LogCapture log;
  Game& game = *Game::getInstance();
  ConfigMan& config = *ConfigMan::getInstance();

 private:
  static std::string describe(const tav::WEvent& event) {
    // Cuts the common prefix by its length: kEventTypeInventoryAddItem for slot 1 becomes
    // "InventoryAddItem 1".
    std::string text = event.type().substr(std::string_view("kEventType").size());
    if (const auto* change = dynamic_cast<const InventoryChangedEvent*>(&event)) {
      text += " " + std::to_string(change->slot);
    } else if (const auto* update = dynamic_cast<const BuffUpdateEvent*>(&event)) {
      for (const BuffInfo& info : update->infos) {
        text += " item " + std::to_string(info.itemId) + " left " + std::to_string(info.left);
      }
    }
    return text;
  }

  std::vector<std::string> _events;
  // Declared after the event list and therefore destroyed before it, as the handlers write to that
  // list.
  std::vector<tav::Subscription> _subscriptions;
};
