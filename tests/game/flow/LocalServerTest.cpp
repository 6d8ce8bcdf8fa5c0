#include <httplib.h>

#include "config/Settings.h"
#include "core/net/Framing.h"
#include "tests/game/flow/FlowRig.h"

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

}  // namespace
}  // namespace test
