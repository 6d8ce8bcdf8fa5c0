#include <gtest/gtest.h>
#include <json/value.h>

#include <chrono>
#include <thread>

#include "core/codec/ZLibUtil.h"
#include "core/net/Framing.h"
#include "game/flow/messages/MessageTypes.h"
#include "platform/launcher/JavaMachine.h"
#include "tests/support/Flood.h"
#include "tests/support/Memory.h"
#include "tests/support/VirtualDisplay.h"
#include "tools/server/LocalServer.h"

namespace test {
namespace {

using namespace std::chrono_literals;

/// The gate is asked this often in a row, every five seconds, before its server behaves.
constexpr size_t kUnansweredAsks = 10;
/// Far more than an honest run takes; a game that gets there is stopped, so that a fault spares the machine.
constexpr size_t kRunaway = size_t{1} << 30;

/// Texts of a few kilobytes once deflated, each of which would have the game build far more than any real answer.
std::vector<std::string> hostileAnswers() {
  return {flatZeros(tav::ZLibUtil::kMaxInflatedSize - 1), flatZeros(tav::Framing::kMaxInflatedMessageSize - 1),
          listOfServerInfos(20'001)};
}

/// The built program against a local server of its own, whose gate at first answers each ask with `answer(ask)`.
class Game {
 public:
  Game(std::function<void(server::LocalServer&, size_t ask)> answer) : _answer(std::move(answer)) {
    _answer(_server, 0);
    _process.emplace(std::vector<std::string>{launcher::installDirectory() / "slots", "--data-dir", _data.path(),
                                              "--gate", _server.address()});
  }

  /// Gives the gate's next answer once the last has gone, and the usual answers after the last unanswered ask.
  void step() {
    const size_t asked = _server.requests(kC2SGetServerList).size();
    for (; _answered < asked && _answered < kUnansweredAsks; ++_answered) _answer(_server, _answered + 1);
    if (_answered == kUnansweredAsks) {
      _server.setFault(kC2SGetServerList, server::Fault::kNone);
      _server.setAnswer(kC2SGetServerList, "");
    }
  }

  /// The handshake has ended, and the game has asked for its gifts.
  bool playsOn() const { return !_server.requests(kC2SGetReward).empty(); }
  bool isAlive() const { return residentBytes(_process->pid()) > 0; }
  size_t peak() const { return peakResidentBytes(_process->pid()); }
  bool ranAway() const { return residentBytes(_process->pid()) > kRunaway; }
  void stop() { _process.reset(); }

 private:
  std::function<void(server::LocalServer&, size_t)> _answer;
  server::LocalServer _server;
  TempFolder _data;
  size_t _answered = 0;
  std::optional<ChildProcess> _process;
};

TEST(HostileServer, TenHostileAnswersInARowCostTheGameLittleMemoryAndItPlaysOn) {
  const VirtualDisplay display;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::vector<std::string> answers = hostileAnswers();
  // Both games ask the gate as often before it answers; only what the gate says in the meantime differs.
  Game ordinary([](server::LocalServer& gate, size_t) { gate.setFault(kC2SGetServerList, server::Fault::kHttpError); });
  Game hostile(
      [&](server::LocalServer& gate, size_t ask) { gate.setAnswer(kC2SGetServerList, answers[ask % answers.size()]); });

  const auto limit = std::chrono::steady_clock::now() + 100s;
  while (!(ordinary.playsOn() && hostile.playsOn()) && std::chrono::steady_clock::now() < limit) {
    ordinary.step();
    hostile.step();
    if (hostile.ranAway()) {
      hostile.stop();
      FAIL() << "the hostile answers took the game past " << (kRunaway >> 20) << " MB";
    }
    std::this_thread::sleep_for(50ms);
  }
  ASSERT_TRUE(ordinary.playsOn());
  ASSERT_TRUE(hostile.playsOn());
  // Both have settled after the handshake.
  std::this_thread::sleep_for(2s);
  ASSERT_TRUE(hostile.isAlive());

  const double ratio = static_cast<double>(hostile.peak()) / static_cast<double>(ordinary.peak());
  RecordProperty("ordinaryPeakMegabytes", std::to_string(ordinary.peak() >> 20));
  RecordProperty("hostilePeakMegabytes", std::to_string(hostile.peak() >> 20));
  EXPECT_LE(ratio, 1.25) << "ordinary " << (ordinary.peak() >> 20) << " MB, hostile " << (hostile.peak() >> 20)
                         << " MB";
}

}  // namespace
}  // namespace test
