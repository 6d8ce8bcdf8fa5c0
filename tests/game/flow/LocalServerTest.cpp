#include <httplib.h>

#include "config/Settings.h"
#include "core/net/Framing.h"
#include "tests/game/flow/FlowRig.h"
#include "tools/server/Answers.h"

namespace test {
namespace {

TEST(LocalServer, RefusesABadOverlayAndAPortThatIsTaken) {
  EXPECT_THROW(server::LocalServer("[]"), std::invalid_argument);
  const server::LocalServer first;
  const int port = std::stoi(first.address().substr(first.address().rfind(':') + 1));
  EXPECT_THROW(server::LocalServer("{}", port), std::runtime_error);
}

TEST(LocalServer, RefusesWhatItCannotServeAndAProofFromOutsideTheSandbox) {
  const LogCapture log;
  const server::LocalServer server(R"({"rewards": [5]})");
  httplib::Client client(server.address());
  const tav::Framing framing{settings::kMessageReceiveKey, settings::kMessageSendKey, true};
  const auto post = [&](const std::string& text) {
    return client.Post("/api.php", framing.frame(text, "test").value(), "application/octet-stream").value();
  };
  const auto ask = [&](const std::string& text) { return json(framing.unframe(post(text).body)); };

  EXPECT_EQ(post("[1]").status, 400);
  EXPECT_EQ(ask(R"({"type": 99})"), json(R"({"type": 1, "error": 1})"));
  EXPECT_EQ(ask(R"({"type": 3})"), json(R"({"type": 1, "error": 1})"));
  EXPECT_EQ(ask(R"({"type": 5, "signature": "forged"})")["retcode"], 1);
}

TEST(LocalServer, GivesItsOwnTextsInTheLanguageOfTheRequestOrElseInEnglish) {
  const server::Answers answers("", R"({"serverConfig": {"news": [{"date": "2030-1-1", "text": {"en": "News",
      "zh-Hans": "公告"}}]}, "rewards": [{"rewardId": 1, "title": {"en": "Gift", "zh-Hans": "礼物", "de": "Geschenk"}}]})");
  const auto ask = [&](int type, const Json::Value& language) {
    Json::Value request = json(R"({"lang": "en"})");
    request["type"] = type;
    request["lang"] = language;
    return answers.to(request);
  };
  for (const auto& [language, gift, news] :
       {std::tuple<Json::Value, std::string, std::string>{"zh-Hans", "礼物", "公告"},
        {"en", "Gift", "News"},
        {"de", "Geschenk", "News"},
        {"fr", "Gift", "News"},
        {Json::Value(), "Gift", "News"}}) {
    SCOPED_TRACE(language.toStyledString());
    EXPECT_EQ(ask(kC2SGetReward, language)["rewardData"]["rewardRecords"][0U]["title"], gift);
    const Json::Value list = ask(kC2SGetServerInfo, language);
    EXPECT_EQ(json(list["protocols"][0U].asString())["serverConfig"]["news"][0U]["text"], news);
  }
}

}  // namespace
}  // namespace test
