/*
 * Feeds answer texts straight into Facebook requests and reads the results they fill, with no
 * queue or Java side involved. `onResponse` returns whether the answer was usable: missing fields
 * are fine and leave empty values, while broken JSON or a wrong type makes it return false.
 * Recipients are the exception, as they are read leniently.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/facebook/FBRequests.h"
#include "tests/support/LogCapture.h"

namespace tav {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The result belongs to the request, so the reference must not outlive `req`. A wrong `Result`
// throws `std::bad_cast` and so fails the test.
template <class Result>
const Result& resultOf(const FBReq& req) {
  return dynamic_cast<const Result&>(*req.getResult());
}

TEST(FBAnswerTest, ReadsTheProfile) {
  FBGetSelfInfoReq req;
  const auto& self = resultOf<FBSelfInfoRes>(req);
  ASSERT_TRUE(req.onResponse(
      R"({"id": "1", "name": "Ann", "email": "a@b", "gender": "male", "picture": {"data": {"url": "face"}}})"));
  EXPECT_THAT(std::tie(self.id, self.name, self.email, self.male, self.pictureUrl),
              FieldsAre("1", "Ann", "a@b", true, "face"));

  // The same result object is filled again, so fields absent from this answer must be reset. The
  // comparison of the gender is case-sensitive.
  ASSERT_TRUE(req.onResponse(R"({"gender": "Male"})"));
  EXPECT_THAT(std::tie(self.id, self.male, self.pictureUrl), FieldsAre("", false, ""));
}

TEST(FBAnswerTest, ListsTheFriendsWhoHaveAnId) {
  FBGetInvitableFriendsReq req(0, nullptr);
  ASSERT_TRUE(req.onResponse("{}"));
  // The entry with an empty id is skipped, while a missing name or picture just stays empty. The
  // order of the answer is kept.
  ASSERT_TRUE(req.onResponse(
      R"({"data": [{"id": "", "name": "x"}, {"id": "7", "name": "y"}, {"id": "3", "picture": {"data": {"url": "face"}}}]})"));
  EXPECT_THAT(resultOf<FBInvitableFriendsRes>(req).friends,
              ElementsAre(FieldsAre("7", "y", ""), FieldsAre("3", "", "face")));
}

TEST(FBAnswerTest, ReadsRecipientsWithOrWithoutQuotes) {
  // Ids may come as bare numbers too long for any integer type, or as bare words, so they have to
  // be kept as text. A trailing comma adds no empty id. A value that is not a list gives no
  // recipients, and a later list under another key must not be taken for them.
  const std::vector<std::pair<std::string, std::set<std::string>>> table = {
      {R"({"recipients": [123, "456"], "requestId": "r"})", {"123", "456"}},
      {R"({"requestId": "r", "recipients" : [1,2, ] })", {"1", "2"}},
      {R"({"requestId": "r", "recipients": [123456789012345678901234567890, AVk_9]})",
       {"123456789012345678901234567890", "AVk_9"}},
      {R"({"requestId": "r", "recipients": []})", {}},
      {R"({"requestId": "r", "recipients": "7"})", {}},
      {R"({"recipients": null, "requestId": "r", "other": [1]})", {}},
      {R"({"requestId": "r", "other": [1]})", {}},
  };
  for (const auto& [answer, recipients] : table) {
    SCOPED_TRACE(answer);
    FBSendGameRequestReq req({}, "", "", 0, "");
    ASSERT_TRUE(req.onResponse(answer));
    EXPECT_EQ(resultOf<FBSendGameRequestRes>(req).requestId, "r");
    EXPECT_EQ(resultOf<FBSendGameRequestRes>(req).recipients, recipients);
  }
}

TEST(FBAnswerTest, FailsOnWhatIsNoJsonOrOfTheWrongType) {
  const test::LogCapture log;
  FBGetSelfInfoReq self;
  FBGetInvitableFriendsReq friends(0, nullptr);
  FBSendGameRequestReq game({}, "", "", 0, "");
  // The 5000 open brackets check that deep nesting ends in a plain failure and not in an exhausted
  // stack. An unclosed recipient list fails too, for all the leniency towards its ids.
  const std::vector<std::pair<FBReq*, std::string>> table = {
      {&self, "{"},
      {&self, "[1]"},
      {&self, R"({"name": {}})"},
      {&self, R"({"picture": "face"})"},
      {&self, std::string(5000, '[')},
      {&friends, ""},
      {&friends, R"({"data": "none"})"},
      {&friends, R"({"data": [7]})"},
      {&game, R"({"recipients": [1)"},
      {&game, R"({"requestId": []})"},
  };
  // The message is cut to 40 characters for the sake of that long row.
  for (const auto& [req, answer] : table) EXPECT_FALSE(req->onResponse(answer)) << answer.substr(0, 40);
}

}  // namespace
}  // namespace tav
