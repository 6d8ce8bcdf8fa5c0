/*
 * Checks how messages are turned into records and back: whether a type has its record, whether a
 * text survives the round trip, and what becomes of bad, numerous or deeply nested entries. The
 * coder decodes a list by decoding the texts in it, so one received answer can build many records.
 * Memory for them is drawn from a DecodeBudget, which the tests open themselves where they want to
 * read how much was used.
 */
#include "core/stream/DecodeBudget.h"
#include "core/stream/JsonText.h"
#include "core/stream/Processor.h"
#include "core/stream/ProtocolCoder.h"
#include "game/flow/messages/ServerRecords.h"
#include "tests/game/flow/FlowRig.h"
#include "tests/support/Memory.h"
#include "tools/server/Answers.h"

namespace test {
namespace {

const tav::JsonProtocolCoder& coder() { return *tav::JsonProtocolCoder::getDefaultInstance(); }

// Parsing the encoded text again lets a comparison ignore spacing and the order of members.
Json::Value encoded(const tav::Protocol& message) {
  std::string text;
  coder().encode(&message, text);
  return json(text);
}

// The messages go in as strings and not as objects, which is the form that a list has on the wire.
// Wrapping a list in another therefore escapes its text once more.
std::string listOf(const std::vector<std::string>& texts) {
  Json::Value list = json(R"({"type": 2})");
  for (const std::string& text : texts) list["protocols"].append(text);
  return tav::styledJson(list);
}

TEST(Messages, EachOfTheTwentySixTypesHasItsRecordAndAProcessor) {
  for (int type = 1; type <= 26; ++type) {
    // Opened anew for each type, so that the amount read below belongs to this record alone.
    const tav::DecodeBudget::Scope budget;
    const auto message = tav::Protocol::create(type);
    ASSERT_TRUE(message) << type;
    EXPECT_EQ(message->type, type);
    EXPECT_TRUE(tav::Processor::getProcessor(type)) << type;
    // The record of a received message draws its size from the message's budget.
    const size_t size = type == kS2CGetServerInfo ? sizeof(S2CGetServerInfo) : sizeof(tav::Protocol);
    EXPECT_GE(tav::DecodeBudget::used(), size) << type;
  }
  // The types on either side of the range have no record, which creation reports with an empty
  // result.
  EXPECT_FALSE(tav::Protocol::create(0));
  EXPECT_FALSE(tav::Protocol::create(27));
}

TEST(Messages, AWrappedRecordSharesOneFlatObjectWithItsMessage) {
  for (
      const char* text : {
          R"({"type": 7, "retcode": 0, "purchasePlatform": 1, "productId": "p", "transactionId": "t"})",
          R"({"type": 9, "retcode": 2, "purchasePlatform": 2, "productId": "p", "orderId": "o"})",
          R"({"type": 11, "retcode": 0, "purchasePlatform": 8, "productId": "p"})",
          R"({"type": 12, "products": null, "bsharkAppId": "i", "bsharkAppKey": "k", "activeLevel": 3, "icon": "b"})",
          R"({"type": 13, "retcode": 0, "purchasePlatform": 7, "productId": "p", "orderIds": ["a", "b"]})",
          R"({"type": 16, "retcode": 0, "purchasePlatform": 4, "returnUrl": "r", "paymentUrl": "u", "paymentId": "i"})",
          R"({"type": 17, "retcode": 0, "purchasePlatform": 3, "productId": "p", "paymentId": "i", "amount": 5000000000})",
          R"({"type": 18, "products": null, "serviceId": "s", "inAppSecret": "x", "activeLevel": 1, "icon": "f"})",
          R"({"type": 19, "retcode": 0, "purchasePlatform": 6, "productId": "p", "paymentCode": "c", "messageId": 9,
               "price": "1", "currency": "EUR", "creditAmount": "50", "creditName": "coins"})",
          R"({"type": 20, "products": null, "gameId": "g", "companySecurityKey": "k", "isTestServer": 1,
               "activeLevel": 1, "icon": "m"})",
          R"({"type": 22, "retcode": 0, "reward": 5000000000})",
          R"({"type": 23, "adLocation": 1, "adChooseAlgo": 2, "algoParams": {"3": 5}, "adParams": {"3": "{}"}})",
          R"({"type": 24, "adPlatform": 2, "appKey": "k"})",
          R"({"type": 25, "adPlatform": 3, "appId": "i", "appSignature": "s"})",
      }) {
    const auto message = coder().decode(text);
    ASSERT_TRUE(message) << text;
    // Equality both ways means that no member is lost, added or moved into an inner object. The
    // amounts of 5000000000 would not survive a 32-bit number.
    EXPECT_EQ(encoded(*message), json(text));
  }
}

TEST(Messages, AListKeepsTheOrderOfItsGoodEntries) {
  const LogCapture log;
  // Three of the five entries are bad: "x" is no JSON, type 27 has no record, and an error cannot
  // be a text. They are skipped one by one, and the two good ones keep their order.
  const auto list = coder().decode(listOf({R"({"type": 3, "logicServer": "a"})", "x", R"({"type": 27})",
                                           R"({"type": 1, "error": "text"})", R"({"type": 22, "reward": 5})"}));
  const Json::Value texts = encoded(*list)["protocols"];
  ASSERT_EQ(texts.size(), 2U);
  EXPECT_EQ(json(texts[0].asString())["logicServer"], "a");
  EXPECT_EQ(json(texts[1].asString())["reward"], 5);
}

TEST(Messages, TheServerInformationTakesLittleOfItsBudget) {
  const server::Answers answers("http://127.0.0.1:1", "{}");
  Json::Value request;
  request["type"] = kC2SGetServerInfo;
  const std::string text = tav::styledJson(answers.to(request));
  const tav::DecodeBudget::Scope budget;
  EXPECT_NE(coder().decode(text), nullptr);
  // An eighth of the budget leaves room for overlays that add much more to the answer.
  EXPECT_LT(tav::DecodeBudget::used(), tav::DecodeBudget::kBytes / 8);
}

TEST(Messages, AListOfManyMessagesFailsWholeOnceTheyOverspendTheirBudget) {
  const LogCapture log;
  // Each of these few bytes would become server information, which is a large record.
  const std::string text = listOf(std::vector<std::string>(20'000, R"({"type": 4})"));
  // Keeps the case honest: the text itself is small, so the budget can only be overspent by the
  // records made from it.
  ASSERT_LT(text.size(), size_t{1} << 20);
  // Taken before the peak is reset, so that the growth measured below is that of the decoding.
  const size_t before = residentBytes();
  resetPeak();

  // Unlike a single bad entry, an overspent budget gives no shortened list but none at all. The
  // peak shows that building stops early, and the single log line that the remaining entries are
  // not each reported.
  EXPECT_EQ(coder().decode(text), nullptr);
  EXPECT_LT(peakResidentBytes(), before + (size_t{16} << 20));
  EXPECT_THAT(log.lines(), testing::ElementsAre("error:JsonProtocolCoder decode exception"));
}

TEST(Messages, ListsNestOnlySoDeep) {
  const LogCapture log;
  // Wraps one gift message in the given number of lists, then follows the first entries inwards
  // until it meets another type or an empty list. The pointer borrows from the outermost message,
  // which has to stay alive meanwhile.
  const auto innermostType = [](int lists) {
    std::string text = R"({"type": 22})";
    for (int level = 0; level < lists; ++level) text = listOf({text});
    const auto outermost = coder().decode(text);
    const tav::Protocol* message = outermost.get();
    while (message->type == kS2CProtoList && !static_cast<const S2CProtoList*>(message)->protocols.empty()) {
      message = static_cast<const S2CProtoList*>(message)->protocols.front().get();
    }
    return message->type;
  };
  // One list too many costs the gift, so the way inwards ends at an empty list; at exactly the
  // permitted depth the gift is still found.
  EXPECT_EQ(innermostType(S2CProtoList::kMaxDepth + 1), kS2CProtoList);
  EXPECT_EQ(innermostType(S2CProtoList::kMaxDepth), kS2CTapjoyOfferWallReward);
}

}  // namespace
}  // namespace test
