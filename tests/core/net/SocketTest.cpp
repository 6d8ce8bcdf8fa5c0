/*
 * Drives a client connection over real loopback TCP, with the test's own thread playing the far
 * end. A connected pair needs its steps in order: the server listens, the client connects, the
 * server accepts, and the client reports success. Callbacks go as texts into a blocking queue,
 * where the test takes them out and compares them. After each test the fixture expects an empty
 * queue and the first count of open descriptors, so a test must hear the callbacks it causes.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/tcp.h>

#include "core/codec/RC4.h"
#include "core/codec/ZLibUtil.h"
#include "core/net/socket/ClientConnection.h"
#include "core/thread/BlockingQueue.h"
#include "tests/core/stream/Greeting.h"
#include "tests/support/Eventually.h"
#include "tests/support/Flood.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Memory.h"

namespace tav {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

// A length of four bytes, highest first, then the payload. The top byte is fixed at zero, so sizes
// must stay below 1 << 24. For 65536 the header is 0 1 0 0.
std::string frame(const std::string& payload) {
  const size_t size = payload.size();
  return std::string{'\0', static_cast<char>(size >> 16), static_cast<char>(size >> 8), static_cast<char>(size)} +
         payload;
}

/// The far end, on a free loopback port. The test's own thread plays it.
struct Server {
  Server() {
    // With no port set, bind picks a free one, and getsockname then reads back which it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
  }

  /// Until this is called, connections are refused. After it, one may wait to be accepted and others get no answer.
  void listen() const { ::listen(listener.get(), 0); }

  void accept() {
    peer = FileDescriptor(::accept(listener.get(), nullptr, nullptr));
    const int on = 1;
    setsockopt(peer.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }

  void write(std::string_view bytes) const {
    // Without MSG_NOSIGNAL, writing to a connection that the client has closed could kill the
    // whole test process with SIGPIPE.
    EXPECT_EQ(send(peer.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
  }

  // Blocks until the client ends the connection. An error ends the loop too, so callers compare
  // what was read.
  std::string readToEnd() const {
    std::string all;
    std::array<char, 4096> block{};
    for (ssize_t count = 0; (count = recv(peer.get(), block.data(), block.size(), 0)) > 0;)
      all.append(block.data(), count);
    return all;
  }

  FileDescriptor listener{socket(AF_INET, SOCK_STREAM, 0)};
  FileDescriptor peer;
  uint16_t port = 0;
};

/// Passes its callbacks on to the test's thread, as texts.
struct Client : ClientConnection {
  explicit Client(BlockingQueue<std::string>& heard) : heard(heard) {}
  // Closes here, while the overrides below and the queue still exist for the callbacks to use.
  ~Client() override { close(true); }

  void onConnected(bool success) override { heard.push(success ? "connected" : "not connected"); }
  void onClosed(CloseReason reason) override { heard.push("closed " + std::to_string(reason)); }
  void onProtocolError() override { heard.push("protocol error"); }
  // With no coder set, the raw payload is heard. With one, the base class handles the packet, and
  // the outcome shows as onNewProtocol or onProtocolError.
  void onNewPacket(std::string& packet) override {
    coder != nullptr ? ClientConnection::onNewPacket(packet) : heard.push(packet);
  }
  void onNewProtocol(std::unique_ptr<Protocol> protocol) override {
    send(test::Greeting("re: " + dynamic_cast<test::Greeting&>(*protocol).text));
  }

  BlockingQueue<std::string>& heard;
};

class SocketTest : public testing::Test {
 protected:
  /// Every socket has ended and let go of its descriptor, and nothing was reported twice.
  void TearDown() override {
    server.peer = {};
    EXPECT_TRUE(test::eventually([&] { return openDescriptors() == _descriptorsAtFirst; }));
    std::string extra;
    EXPECT_FALSE(heard.tryPop(extra)) << extra;
  }

  void connect() {
    server.listen();
    ASSERT_TRUE(client->connect("127.0.0.1", server.port, 60));
    server.accept();
    ASSERT_THAT(hear(1), ElementsAre("connected"));
  }

  // A slot that gets no callback in time keeps "(nothing)", which then shows in the failed
  // comparison.
  Texts hear(size_t count) {
    Texts texts(count, "(nothing)");
    for (std::string& text : texts) heard.pop(text, 30000, false);
    return texts;
  }

  test::LogCapture log;
  Server server;
  BlockingQueue<std::string> heard;
  std::unique_ptr<Client> client = std::make_unique<Client>(heard);

 private:
  static ptrdiff_t openDescriptors() { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); }

  // Declared last, so the first count already includes the server's listener.
  ptrdiff_t _descriptorsAtFirst = openDescriptors();
};

TEST_F(SocketTest, FramesSplitAndJoinedAtAnyByteArriveInOrder) {
  connect();
  // The three frames take 7, 4 and 10 bytes, so the cut runs from 0 to 21. At 21 the second write
  // is empty. The zero byte in the last payload shows that the length, not a terminator, decides
  // where it ends.
  const std::string stream = frame("one") + frame("") + frame("\0three"s);
  for (size_t cut = 0; cut <= stream.size(); ++cut) {
    // The marker comes in one segment with the first piece, so once it is heard that piece has been read alone.
    server.write(frame("marker") + stream.substr(0, cut));
    ASSERT_THAT(hear(1), ElementsAre("marker"));
    server.write(stream.substr(cut));
    ASSERT_THAT(hear(3), ElementsAre("one", "", "\0three"s)) << cut;
  }

  const std::string longest(65536, 'x');
  server.write(frame("a") + frame(longest) + frame(longest) + frame("z"));
  // An orderly close right behind the frames: all four payloads must be heard before "closed 1".
  server.peer = {};
  EXPECT_TRUE(hear(5) == (Texts{"a", longest, longest, "z", "closed 1"}));
  EXPECT_FALSE(client->send("late"));
  EXPECT_THAT(log.lines(), ElementsAre("error:ClientSocket::send: socket is in closed state"));
}

TEST_F(SocketTest, ARequestedCloseFirstWritesAllThatIsQueued) {
  server.listen();
  ASSERT_TRUE(client->connect("127.0.0.1", server.port, 60));
  EXPECT_TRUE(client->send("hello"));
  std::string expected = "\0\0\0\5hello"s;
  // More than the kernel buffers, so that some writes are partial.
  for (int index = 0; index < 120; ++index) {
    const std::string payload(65536, static_cast<char>(index));
    EXPECT_TRUE(client->send(payload));
    expected += frame(payload);
  }
  EXPECT_FALSE(client->send(std::string(65537, 'x')));
  client->close(false, kClosedByRequest);
  EXPECT_FALSE(client->send("late"));

  server.accept();
  // Must come before the wait for "closed 2", since the client cannot finish writing until this
  // reads.
  EXPECT_TRUE(server.readToEnd() == expected);
  EXPECT_THAT(hear(2), ElementsAre("connected", "closed 2"));
  EXPECT_THAT(log.lines(), ElementsAre("error:ClientConnection::send, protocol length invalid, length=65537",
                                       "error:ClientConnection::send, connection is in closed state"));
}

TEST_F(SocketTest, AnOversizedFrameOrAResetIsAnError) {
  connect();
  // A header alone, announcing 65537 bytes, one above the longest payload. It is refused before
  // any payload comes.
  server.write("\0\1\0\1"s);
  EXPECT_THAT(hear(1), ElementsAre("closed 3"));
  EXPECT_THAT(log.lines(), ElementsAre("error:ClientSocket::doRead, protocol length invalid, length=65537"));

  connect();
  // With a linger time of zero, closing sends a reset instead of an orderly end.
  const linger abruptly{.l_onoff = 1, .l_linger = 0};
  setsockopt(server.peer.get(), SOL_SOCKET, SO_LINGER, &abruptly, sizeof abruptly);
  server.peer = {};
  EXPECT_THAT(hear(1), ElementsAre("closed 3"));
}

TEST_F(SocketTest, AConnectThatIsRefusedOrUnansweredFails) {
  EXPECT_FALSE(client->connect("localhost", 80, 60));
  EXPECT_THAT(log.lines(), ElementsAre("error:ClientSocket::inet_pton failed: localhost:80"));

  // The port is bound but not listening. The call itself returns true, and the refusal comes by
  // callback.
  ASSERT_TRUE(client->connect("127.0.0.1", server.port, 60));
  EXPECT_THAT(hear(2), ElementsAre("not connected", "closed 3"));

  server.listen();
  Client firstInLine(heard);
  // Takes the one waiting place, so the next attempt gets no answer and ends by its own shorter
  // limit.
  ASSERT_TRUE(firstInLine.connect("127.0.0.1", server.port, 60));
  EXPECT_THAT(hear(1), ElementsAre("connected"));
  ASSERT_TRUE(client->connect("127.0.0.1", server.port, 1));
  EXPECT_THAT(hear(2), ElementsAre("not connected", "closed 3"));
}

TEST_F(SocketTest, MessagesAreFramedBothWaysAndABadOneEndsTheConnection) {
  const MessageFraming farEnd{{.receiveKey = "up", .sendKey = "down", .compress = true},
                              JsonProtocolCoder::getDefaultInstance()};
  const auto framed = [&](const std::string& text) { return frame(*farEnd.frame(text, "server")); };
  // Sets only the framing part of the client, with keys that mirror the far end's. This comes
  // before connecting, so that the first packet finds a coder.
  static_cast<MessageFraming&>(*client) = {{.receiveKey = "down", .sendKey = "up", .compress = true}, farEnd.coder};
  connect();

  server.write(framed(R"({"type": 9001, "text": "hi"})") + framed("no message"));
  // The answer to the good message still arrives before the bad one ends the connection. The 4
  // bytes dropped are the length.
  EXPECT_EQ(farEnd.unframe(server.readToEnd().substr(4)), farEnd.encodeMessage(test::Greeting("re: hi")));
  EXPECT_THAT(hear(2), ElementsAre("protocol error", "closed 2"));
}

TEST_F(SocketTest, AFrameThatInflatesFarPastAnyMessageEndsTheConnectionCheaply) {
  test::limitAddressSpaceGrowth(size_t{2} << 30);
  static_cast<MessageFraming&>(*client) = {{.receiveKey = "down", .compress = true},
                                           JsonProtocolCoder::getDefaultInstance()};
  connect();
  // One below the inflater's own limit, so that limit does not explain the refusal.
  std::string flood = test::deflatedZeros(ZLibUtil::kMaxInflatedSize - 1);
  RC4("down").crypt(flood, flood);
  ASSERT_LE(flood.size(), MessageFraming::kMaxMessageSize);
  // Taken after the flood is built, so that building it does not count.
  const size_t before = test::residentBytes();
  test::resetPeak();

  server.write(frame(flood));
  EXPECT_THAT(hear(2), ElementsAre("protocol error", "closed 2"));
  EXPECT_LT(test::peakResidentBytes(), before + (size_t{16} << 20));
}

TEST_F(SocketTest, AConnectionThatIsDestroyedWhileItClosesIsCalledNoMore) {
  connect();
  // The socket cannot end before the server has read all this.
  constexpr size_t kFrames = 400;
  for (size_t sent = 0; sent < kFrames; ++sent) client->send(std::string(65536, 'x'));
  client->close(false, kClosedByRequest);
  // Destroys the client right after the close was requested. All 400 frames still arrive, at 65536
  // + 4 bytes each, and TearDown would find any later callback.
  client.reset();
  EXPECT_EQ(server.readToEnd().size(), kFrames * 65540);
}

}  // namespace
}  // namespace tav
