/*
 * Checks HTTP from the single blocking request up to typed messages, against servers run by the
 * test itself. The lowest layer is asked directly about redirects, schemes and proxies; the
 * manager above it is asked how requests spread over its workers. The protocol tests post a
 * greeting, pump the main thread until HTTP is idle, and compare the list of everything heard: the
 * answer event, the processor's call and the error event, in that order. Log lines tell apart
 * failures that give the same events.
 */
#include <gmock/gmock.h>

#include "core/codec/RC4.h"
#include "core/codec/ZLibUtil.h"
#include "core/net/EventHttpProtocolMan.h"
#include "core/net/HttpCurl.h"
#include "core/net/HttpMan.h"
#include "core/stream/Processor.h"
#include "core/thread/Semaphore.h"
#include "tests/core/stream/Greeting.h"
#include "tests/support/Flood.h"
#include "tests/support/HttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Memory.h"
#include "tests/support/Pump.h"
#include "tests/support/TempFolder.h"

namespace tav {
namespace {

using namespace std::string_literals;
using test::Greeting;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Long enough that a slow machine doesn't fail a test; a case that must run into a timeout passes
// its own short one.
constexpr int kPatientSeconds = 60;

test::HttpAnswer redirectTo(const std::string& url) { return {.status = 302, .headers = {{"Location", url}}}; }

// The marker keeps a failed request apart from one whose answer has an empty body.
std::string fetch(const std::string& url) {
  std::string answer;
  return HttpCurl::get(url, answer, kPatientSeconds) ? answer : "(failed)";
}

TEST(HttpCurlTest, FollowsRedirectsAndDecompresses) {
  test::HttpServer server;
  server.serve("/old", redirectTo("/gzipped"));
  // The body is "abc" in gzip form, so a match shows that it was unpacked on the way. A 201 counts
  // as success just as a 200 would.
  server.serve("/gzipped", {.status = 201,
                            .body = "\x1F\x8B\x08\0\0\0\0\0\0\x03\x4B\x4C\x4A\x06\0\xC2\x41\x24\x35\x03\0\0\0"s,
                            .headers = {{"Content-Encoding", "gzip"}}});
  EXPECT_EQ(fetch(server.url("/old")), "abc");
}

TEST(HttpCurlTest, SpeaksNothingButHttpAndGivesUpOnARedirectLoop) {
  const test::TempFolder folder;
  const std::string localFile = "file://" + folder.write("secret", "secret");
  test::HttpServer server;
  std::string leaked;
  EXPECT_FALSE(HttpCurl::get(localFile, leaked, kPatientSeconds));
  // The first address is plain http here, so a check on the given URL alone would let the local
  // file through by way of the redirect.
  server.serve("/trap", redirectTo(localFile));
  EXPECT_FALSE(HttpCurl::get(server.url("/trap"), leaked, kPatientSeconds));
  EXPECT_EQ(leaked, "");

  server.serve("/loop", redirectTo("/loop"));
  EXPECT_EQ(fetch(server.url("/loop")), "(failed)");
  // The bound includes the request to /trap. It shows that the loop is ended by a limit on
  // redirects and not by the timeout of a minute.
  EXPECT_THAT(server.requests(), SizeIs(testing::Lt(20)));
}

TEST(HttpCurlTest, OnlyOtherMachinesAreReachedThroughTheUsersProxy) {
  test::HttpServer proxy;
  test::HttpServer server;
  server.serve("/gate", {.body = "direct"});
  setenv("http_proxy", proxy.url("/").c_str(), 1);
  // Exempts one address besides the test server's own. Nothing needs to listen on port 1: these
  // fetches may fail, since what counts is whether the proxy was asked.
  setenv("no_proxy", "127.0.0.3", 1);

  EXPECT_EQ(fetch(server.url("/gate")), "direct");
  fetch("http://127.0.0.3:1/exempt");
  EXPECT_THAT(proxy.requests(), IsEmpty());
  fetch("http://127.0.0.2:1/elsewhere");
  EXPECT_THAT(proxy.requests(), SizeIs(1));
}

TEST(HttpManTest, EachPriorityRunsAsManyRequestsAsItHasWorkers) {
  struct Counter : HttpHandler {
    void onRequestStart(const HttpReq&) override { ++started; }
    void onResponseSuccess(const HttpReq&, const std::string&) override { ++ended; }
    void onResponseFailed(const HttpReq&) override { ++ended; }
    // Atomic, because the test reads the counts while requests are still running, whichever thread
    // calls the handler.
    std::atomic<int> started = 0;
    std::atomic<int> ended = 0;
  };
  Counter held;
  Counter quick;
  Counter dropped;
  // Starts at zero, so each answer to /held waits for a post and keeps its worker busy until then.
  Semaphore gate(0);
  test::HttpServer server;
  server.serve("/held", [&](const test::HttpRequest&) {
    gate.wait();
    return test::HttpAnswer();
  });
  HttpMan& http = *HttpMan::getInstance();
  // Each pair gives a priority and its number of workers: four for priority 0, one for priority 1.
  ASSERT_TRUE(http.init({{0, 4}, {1, 1}}));

  // One request more than there are workers, so the fifth must stay in the queue.
  for (int queued = 0; queued < 5; ++queued) http.get(server.url("/held"), &held, kPatientSeconds, 0);
  // No worker serves priority 7, so this request is dropped and its handler never hears of it.
  http.get(server.url("/"), &dropped, kPatientSeconds, 7);
  // All four workers of priority 0 are busy from here on. That the quick request still ends shows
  // that priority 1 has a worker of its own.
  test::pumpUntil([&] { return server.requests().size() >= 4; });
  http.get(server.url("/"), &quick, kPatientSeconds, 1);
  test::pumpUntil([&] { return quick.ended == 1; });
  EXPECT_EQ(held.started, 4);
  EXPECT_FALSE(http.isIdle());

  // One post for each held request, including the one that starts after another has ended.
  for (int released = 0; released < 5; ++released) gate.post();
  test::pumpUntilHttpIsIdle();
  EXPECT_EQ(held.ended, 5);
  http.stop();
  // After stop a new request is dropped, even for a priority that had workers, and the manager
  // stays idle.
  http.get(server.url("/"), &dropped, kPatientSeconds, 0);
  EXPECT_TRUE(http.isIdle());
  EXPECT_EQ(dropped.started, 0);
}

class HttpProtocolTest : public testing::Test {
 protected:
  // Writes into the fixture's list, so that its calls and the events appear in one order.
  struct Listener : ProcessorOf<Greeting> {
    explicit Listener(std::vector<std::string>& heard) : heard(heard) {}
    void handle(Greeting& greeting) const override {
      EXPECT_TRUE(Thread::isInMainThread());
      heard.push_back("processed " + greeting.text);
    }
    std::vector<std::string>& heard;
  };

  HttpProtocolTest() {
    Thread::recordMainThreadId();
    HttpMan::getInstance()->init({{HttpMan::kMessagePriority, 4}});
    transport.coder = JsonProtocolCoder::getDefaultInstance();
    transport.sendKey = "up";
    transport.receiveKey = "down";
    transport.compress = true;

    const auto onAnswer = [this](WEvent* event) {
      heard.emplace_back(static_cast<HttpProtocolEvent*>(event)->protocol != nullptr ? "answer" : "no answer");
    };
    // Priority 1 puts this note ahead of listeners with the default priority, so "answer" is
    // recorded before anything that they do with the message.
    transport.addEventListener(kEventTypeHttpNewProtocol, this, onAnswer, "", 1);
    transport.addEventListener(kEventTypeHttpProtocolError, this, [this](WEvent* event) {
      const auto& error = *static_cast<HttpProtocolErrorEvent*>(event);
      // The error event carries the body as it was sent, framed, and not the greeting's text.
      EXPECT_EQ(error.body, server.requests().back().body);
      heard.push_back("error " + error.url);
    });
  }

  // Compression comes first, since enciphered bytes hardly shrink; the receiver undoes the steps
  // in reverse. The order must match the transport's own, as the tests compare bytes.
  static std::string framed(std::string text, const std::string& key) {
    ZLibUtil::deflate(text, text);
    RC4(key).crypt(text, text);
    return text;
  }

  /// Posts a greeting to `path`, and returns all that the main thread hears of it.
  std::vector<std::string> exchange(const std::string& path, const std::string& text = "ping",
                                    int timeoutSeconds = kPatientSeconds) {
    const Greeting request(text);
    transport.post(server.url(path), &request, timeoutSeconds);
    test::pumpUntilHttpIsIdle();
    // Leaves the list empty, so the next exchange starts afresh.
    return std::exchange(heard, {});
  }

  // A failure is heard twice: first as an answer event without a message, then as the error event.
  auto failsAt(const std::string& path) const { return ElementsAre("no answer", "error " + server.url(path)); }

  const std::string pong = R"({"type": 9001, "text": "pong"})";
  EventHttpProtocolMan& transport = *EventHttpProtocolMan::getInstance();
  test::HttpServer server;
  test::LogCapture log;
  std::vector<std::string> heard;
  // Declared after the list, because its processor holds a reference to it and must be destroyed
  // first.
  ProcessorRegister registered{Greeting::kType, std::make_shared<Listener>(heard)};
};

TEST_F(HttpProtocolTest, AFramedMessageMakesTheRoundTripToItsProcessorOnTheMainThread) {
  server.serve("/api", {.body = framed(pong, "down")});
  EXPECT_THAT(exchange("/api"), ElementsAre("answer", "processed pong"));
  EXPECT_EQ(server.requests().back().method, "POST");
  // The request is framed with "up" and the answer with "down"; with the keys mixed up, neither
  // side could read the other.
  EXPECT_EQ(server.requests().back().body, framed("{\n   \"text\" : \"ping\",\n   \"type\" : 9001\n}\n", "up"));

  transport.get(server.url("/api"), kPatientSeconds);
  test::pumpUntilHttpIsIdle();
  EXPECT_THAT(heard, ElementsAre("answer", "processed pong"));
  EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(HttpProtocolTest, AnAnswerThatIsNoMessageGivesTheErrorEvent) {
  // Three ways to fail: bytes that the key doesn't open, a well-formed message of an unknown type,
  // and an empty body.
  for (const std::string& body : {framed(pong, "wrong key"), framed(R"({"type": 9002})", "down"), ""s}) {
    server.serve("/api", {.body = body});
    EXPECT_THAT(exchange("/api"), failsAt("/api"));
    EXPECT_THAT(log.take(), ElementsAre("error:HttpProtocolMan, received invalid protocol",
                                        "error:EventHttpProtocolMan, onResponseFailed"));
  }

  // The message can still be decoded, so "answer" is heard, and the failure comes later, from the
  // search for a processor. Hence the different log line.
  ProcessorRegister::getMap().erase(Greeting::kType);
  server.serve("/api", {.body = framed(pong, "down")});
  EXPECT_THAT(exchange("/api"), ElementsAre("answer", "error " + server.url("/api")));
  EXPECT_THAT(log.take(), ElementsAre("error:EventHttpProtocolMan fail to find processor for protocol 9001"));
}

TEST_F(HttpProtocolTest, A404ASilentServerAndAnOversizedAnswerGiveTheErrorEvent) {
  // Each holds a good message, which would be processed if the answer were taken.
  const std::string good = framed(pong, "down");
  server.serve("/absent", {.status = 404, .body = good});
  server.serve("/silent", {.body = good, .silent = true});
  // Exactly one byte over the limit. Inflating ignores what follows the stream, so the spaces
  // don't spoil the message and its size alone must cause the failure.
  server.serve("/huge", {.body = good + std::string(Framing::kMaxInflatedMessageSize + 1 - good.size(), ' ')});

  EXPECT_THAT(exchange("/absent"), failsAt("/absent"));
  EXPECT_THAT(exchange("/huge"), failsAt("/huge"));
  EXPECT_THAT(exchange("/silent", "ping", 2), failsAt("/silent"));
  // The line about an invalid protocol is absent: these answers fail before anyone tries to decode
  // them.
  EXPECT_THAT(log.lines(), testing::AllOf(SizeIs(3), testing::Each("error:EventHttpProtocolMan, onResponseFailed")));
}

TEST_F(HttpProtocolTest, AShortAnswerThatWouldBuildTooMuchFailsAndCostsLittleMemory) {
  // Unbounded, these would claim gigabytes; so limited, they fail an allocation and the test instead of the machine.
  test::limitAddressSpaceGrowth(size_t{2} << 30);
  constexpr size_t kFewMegabytes = size_t{16} << 20;
  // The first size passes the general inflate limit but not the smaller one for messages. The
  // second passes both, so there the decoding of the zeros must stay cheap too.
  for (const size_t inflated : {ZLibUtil::kMaxInflatedSize - 1, Framing::kMaxInflatedMessageSize - 1}) {
    std::string flood = test::deflatedZeros(inflated);
    RC4("down").crypt(flood, flood);
    server.serve("/flood", {.body = flood});
    // Taken after the flood has been built, so that the test's own buffers don't count towards the
    // peak.
    const size_t before = test::residentBytes();
    test::resetPeak();

    EXPECT_THAT(exchange("/flood"), failsAt("/flood"));
    EXPECT_LT(test::peakResidentBytes(), before + kFewMegabytes) << inflated;
    EXPECT_TRUE(log.contains("error:HttpProtocolMan, received invalid protocol"));
  }
}

TEST_F(HttpProtocolTest, TheLongestRequestArrivesWholeAndALongerOneIsNotSent) {
  const BinaryProtocolCoder binary;
  transport.coder = &binary;
  transport.sendKey = transport.receiveKey = "";
  transport.compress = false;
  server.serve("/echo", [](const test::HttpRequest& request) { return test::HttpAnswer{.body = request.body}; });

  // The type id and the text's length take eight bytes.
  const std::string longest(65536 - 8, '\0');
  EXPECT_THAT(exchange("/echo", longest), ElementsAre("answer", "processed " + longest));
  // A request that is too long is refused before sending and gives no event at all, just the log
  // line with its length of 65,536 + 1.
  EXPECT_THAT(exchange("/echo", longest + "x"), IsEmpty());
  EXPECT_THAT(log.lines(), ElementsAre("error:HttpProtocolMan::post, protocol length invalid, length=65537"));
}

}  // namespace
}  // namespace tav
