/*
 * Holds the local test server to the limits of the game that it serves. An overlay is tried when
 * the server is constructed, and the tests compare the reason for a refusal word for word, down to
 * line and column. Others set the longest answer that the server accepts against the longest that
 * the game reads, run the real program for its exit codes, and post framed messages over HTTP.
 * Where no connection is needed, server::Answers is asked directly.
 */
#include <httplib.h>
#include <sys/wait.h>

#include "config/Settings.h"
#include "core/net/Framing.h"
#include "core/stream/DecodeBudget.h"
#include "core/stream/JsonText.h"
#include "platform/launcher/JavaMachine.h"
#include "tests/game/flow/FlowRig.h"
#include "tests/support/TempFolder.h"
#include "tools/server/Answers.h"

namespace test {
namespace {

using testing::EndsWith;
using testing::Pair;
using testing::StartsWith;

constexpr size_t kLongestAnswer = tav::Framing::kMaxInflatedMessageSize;

/// Why the server refuses `overlay`; empty when it starts.
std::string refusalOf(const std::string& overlay) {
  // The server lives just for this block, so one that starts is gone again before the function
  // returns. An exception of another type is let through and fails the test.
  try {
    const server::LocalServer server(overlay);
  } catch (const std::invalid_argument& refusal) {
    return refusal.what();
  }
  return "";
}

// Measures and serves the styled text, whitespace included, because the limit counts the bytes of
// that form.
std::string serverInformation(const std::string& overlay) {
  const Json::Value request = json(R"({"type": 2, "lang": "en"})");
  return tav::styledJson(server::Answers("", overlay).to(request));
}

/// An overlay whose server information, in its only language, is `length` bytes long.
std::string overlayWithInformationOf(size_t length) {
  // The answer with an empty text gives the fixed part, and each "x" adds one byte: if that part
  // were 300 bytes, a length of 1000 would take 700 letters. A length below the fixed part would
  // wrap around, as the subtraction is unsigned.
  const auto withNews = [](size_t letters) {
    return R"({"serverConfig": {"news": [{"date": "2030-1-1", "text": ")" + std::string(letters, 'x') + R"("}]}})";
  };
  return withNews(length - serverInformation(withNews(0)).size());
}

TEST(LocalServer, RefusesABadOverlayAndAPortThatIsTaken) {
  EXPECT_THROW(server::LocalServer("[]"), std::invalid_argument);
  const server::LocalServer first;
  // The address ends in the port that the first server holds. That server is still alive below, so
  // a second one on its port must fail, and with another exception than a bad overlay gets.
  const int port = std::stoi(first.address().substr(first.address().rfind(':') + 1));
  EXPECT_THROW(server::LocalServer("{}", port), std::runtime_error);
}

TEST(LocalServer, SaysWhyItRefusesAnOverlay) {
  const LogCapture log;
  // The two languages are filled separately, so that the refusal has to name the one whose answer
  // is too long, even when the English one is fine.
  const auto newsOf = [](const std::string& english, const std::string& chinese) {
    return R"({"serverConfig": {"news": [{"date": "2030-1-1", "text": {"en": ")" + english + R"(", "zh-Hans": ")" +
           chinese + R"("}}]}})";
  };
  std::string manyGreetings = R"({"messages": [{"type": 4})";
  // Starts at 1 because the text already opens with one message, which makes 20'000 in all.
  for (int message = 1; message < 20'000; ++message) manyGreetings += R"(, {"type": 4})";
  manyGreetings += "]}";
  // The brackets alone reach the permitted depth, and the objects around them in the overlay and
  // the answer take it past the limit.
  const std::string deepList = std::string(tav::kMaxJsonDepth, '[') + std::string(tav::kMaxJsonDepth, ']');
  const std::string tooLong =
      " bytes long, and the game takes an answer of at most " + std::to_string(kLongestAnswer) + " bytes";

  const struct {
    std::string overlay;
    testing::Matcher<std::string> refusal;
  } cases[] = {
      {"[]", "the overlay is no JSON object"},
      {"", "line 1, column 1: Syntax error: value, object or array expected."},
      {"// tuning\n{\n  \"version\": \"2.7.0\"\n  \"quit\": 1\n}",
       "line 4, column 3: Missing ',' or '}' in object declaration"},
      // Closed too early, which the reader would take for the whole; only comments may follow.
      {"{\n  \"version\": \"2.7.0\"},\n  \"quit\": 1\n}\n",
       "line 2, column 22: the overlay's object has ended, yet more follows"},
      {"{} // tuning\n/* the end */\n", ""},
      {R"({"rewards": [5]})", StartsWith("the gifts in en cannot be made of it: ")},
      {R"({"messages": [{"type": 23, "adLocation": "top"}]})",
       "the server information in en holds a message that the game cannot read, number 1 of 2: a member is of a kind "
       "that the record of type 23 does not take"},
      {R"({"serverConfig": {"news": )" + deepList + "}}",
       "the server information in en holds a message that the game cannot read, number 1 of 1: it nests deeper than "
       "the " +
           std::to_string(tav::kMaxJsonDepth) + " levels that the game reads"},
      {manyGreetings, "the server information in en would have the game build more than the " +
                          std::to_string(tav::DecodeBudget::kBytes) + " bytes that it allows for one answer"},
      // Longer than the game's budget for any text that it parses, and refused for the answer that it makes.
      {newsOf(std::string(8'500'000, 'x'), "x"),
       AllOf(StartsWith("the server information in en is "), EndsWith(tooLong))},
      {newsOf("x", std::string(kLongestAnswer, 'x')),
       AllOf(StartsWith("the server information in zh-Hans is "), EndsWith(tooLong))},
  };
  // Some overlays are megabytes long, so a failure prints just their beginning.
  for (const auto& [overlay, refusal] : cases) EXPECT_THAT(refusalOf(overlay), refusal) << overlay.substr(0, 80);
}

// Tries both sides of the limit: one byte more is refused at the start, and the exact length must
// pass the server and also be read by the game.
TEST(LocalServer, TakesAnOverlayUpToTheGamesLimitOnAnAnswer) {
  EXPECT_THAT(refusalOf(overlayWithInformationOf(kLongestAnswer + 1)),
              StartsWith("the server information in en is " + std::to_string(kLongestAnswer + 1) + " bytes long"));
  FlowRig rig({.server = overlayWithInformationOf(kLongestAnswer)});
  rig.launchGame();
  EXPECT_TRUE(game().serverTimeKnown);
}

// The answer is set directly, past the check that overlays go through, so that the game itself
// meets the one byte too many. If the game took it, the server's limit would be stricter than
// needed.
TEST(LocalServer, RefusesOnlyWhatTheGameRefuses) {
  FlowRig rig({.server = "{}"});
  rig.server().setAnswer(kC2SGetServerInfo, serverInformation(overlayWithInformationOf(kLongestAnswer + 1)));
  rig.launchGame();
  EXPECT_FALSE(game().serverTimeKnown);
  EXPECT_TRUE(rig.log().contains("error:HttpProtocolMan, received invalid protocol"));
  rig.log().take();
}

/// The exit code of the real program, and all that it printed.
std::pair<int, std::string> runServer(const std::string& arguments) {
  const TempFolder folder;
  // The arguments go to the shell unquoted, so that it splits them, while the quotes keep the
  // program's path in one piece. Error output joins the normal output in one file.
  const std::string command =
      "'" + (launcher::installDirectory() / "slots_server").string() + "' " + arguments + " >" + folder / "out 2>&1";
  // The call returns when the program has ended, so this suits command lines that make it stop by
  // itself. The result is a wait status and not yet the exit code; a program ended by a signal
  // gives -1.
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.read("out")};
}

TEST(LocalServer, SaysWhatIsWrongWithItsCommandLine) {
  const TempFolder folder;
  const std::string overlay = folder.write("server.json", "{\n  \"version\": 2,\n}\n");
  EXPECT_THAT(runServer("--port 99999"),
              Pair(2, StartsWith("slots_server: --port takes a number from 0 to 65535, not 99999\n\nUsage:")));
  EXPECT_THAT(runServer("--port"), Pair(2, StartsWith("slots_server: --port needs a value\n")));
  EXPECT_THAT(runServer("--fast 1"), Pair(2, StartsWith("slots_server: unknown option --fast\n")));
  EXPECT_THAT(runServer("--port 0 --overlay " + overlay),
              Pair(1, "slots_server: " + overlay + ": line 3, column 1: Missing '}' or object member name\n"));
}

TEST(LocalServer, RefusesWhatItCannotServeAndAProofFromOutsideTheSandbox) {
  const LogCapture log;
  const server::LocalServer server;
  httplib::Client client(server.address());
  const tav::Framing framing{settings::kMessageReceiveKey, settings::kMessageSendKey, true};
  const auto post = [&](const std::string& text) {
    return client.Post("/api.php", framing.frame(text, "test").value(), "application/octet-stream").value();
  };
  const auto ask = [&](const std::string& text) { return json(framing.unframe(post(text).body)); };

  // Text that is no message object is turned down by the HTTP status. An object of unknown type,
  // or with a member of the wrong kind, gets a regular error message instead, and a purchase proof
  // that does not hold gets a retcode.
  EXPECT_EQ(post("[1]").status, 400);
  EXPECT_EQ(ask(R"({"type": 99})"), json(R"({"type": 1, "error": 1})"));
  EXPECT_EQ(ask(R"({"type": 3, "lang": [1]})"), json(R"({"type": 1, "error": 1})"));
  EXPECT_EQ(ask(R"({"type": 5, "signature": "forged"})")["retcode"], 1);
}

TEST(LocalServer, GivesItsOwnTextsInTheLanguageOfTheRequestOrElseInEnglish) {
  // The gift has a German title and the news has no German text, which shows that the fallback to
  // English is made for each text and not for the answer as a whole.
  const server::Answers answers("", R"({"serverConfig": {"news": [{"date": "2030-1-1", "text": {"en": "News",
      "zh-Hans": "公告"}}]}, "rewards": [{"rewardId": 1, "title": {"en": "Gift", "zh-Hans": "礼物", "de": "Geschenk"}}]})");
  const auto ask = [&](int type, const Json::Value& language) {
    Json::Value request = json(R"({"lang": "en"})");
    request["type"] = type;
    // Replaces the language even when the given one is null, so the last case sends a null member
    // and not a missing one.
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
    // An entry of the list is itself JSON text inside a string, so it has to be parsed a second
    // time.
    EXPECT_EQ(json(list["protocols"][0U].asString())["serverConfig"]["news"][0U]["text"], news);
  }
}

}  // namespace
}  // namespace test
