/*
 * Puts messages through the binary, JSON and keyed coders and checks what comes back from whole,
 * broken, costly and garbled input. A coder finds the kind of a message by its type number, so a
 * kind must be registered before it can be decoded. Failures end inside the coder as a null or
 * false result, in some cases with a log line, and the captured log tells these cases apart.
 */
#include <gmock/gmock.h>
#include <json/value.h>

#include "core/stream/JsonText.h"
#include "core/stream/Processor.h"
#include "core/stream/ProtocolCoder.h"
#include "core/stream/StreamCoder.h"
#include "core/util/Random.h"
#include "tests/core/stream/Greeting.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Memory.h"

namespace tav {
namespace {

using namespace std::string_literals;
using test::Greeting;
using testing::ElementsAre;
using testing::IsEmpty;

const BinaryProtocolCoder kBinary;
const JsonProtocolCoder kJson;
const KeyedProtocolCoder kKeyed;
const ProtocolCoder* const kCoders[] = {&kBinary, &kJson, &kKeyed};

/// Holds many records, each of which a decoder makes from a text of two bytes.
struct Crowd : JsonRecord<Crowd, Protocol> {
  static constexpr int kType = 9003;

  Crowd() : Record(kType) {}

  static void fields(auto& self, auto&& visit) { visit("greetings", self.greetings); }

  std::vector<Greeting> greetings;
};

const ProtocolRegister kCrowdKind(Crowd::kType, &makeProtocol<Crowd>);

std::string repeated(std::string_view piece, size_t times) {
  std::string text;
  for (size_t time = 0; time < times; ++time) text += piece;
  return text;
}

// Gives one greeting more than asked for, since the last one is written without a comma.
std::string crowdOf(size_t greetings) {
  return R"({"type": 9003, "greetings": [)" + repeated("{},", greetings) + "{}]}";
}

std::string encoded(const ProtocolCoder& coder, const Protocol& protocol) {
  // Starts filled, to show that encode replaces what was there rather than appending.
  std::string bytes = "replaced";
  coder.encode(&protocol, bytes);
  return bytes;
}

TEST(CoderTest, AMessageComesBackAsItsOwnKindAndAnUnknownIdAsNothing) {
  test::LogCapture log;
  // 0x29 0x23 is 9001 with the low byte first, in four bytes. The length 2 follows in four more,
  // then the text.
  EXPECT_EQ(encoded(kBinary, Greeting("hi")), "\x29\x23\0\0\2\0\0\0hi"s);
  EXPECT_EQ(encoded(kJson, Greeting("hi")), "{\n   \"text\" : \"hi\",\n   \"type\" : 9001\n}\n");

  for (const ProtocolCoder* coder : kCoders) {
    const auto message = coder->decode(encoded(*coder, Greeting("你好\0!"s)));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(dynamic_cast<Greeting&>(*message).text, "你好\0!"s);
    EXPECT_EQ(coder->decode(encoded(*coder, Protocol(9002))), nullptr);
  }
  EXPECT_NE(kJson.decode("/* comments are allowed */ {\"type\": 9001}"), nullptr);
  EXPECT_THAT(log.lines(), IsEmpty());
}

TEST(CoderTest, EachCoderContainsItsFailures) {
  test::LogCapture log;
  Greeting record;
  // Text that is not JSON fails without a log line. The 100000 brackets could exhaust the stack of
  // a parser that recursed without a limit.
  for (const std::string& notJson : {""s, "{\"type\": "s, std::string(100000, '[')}) {
    EXPECT_EQ(kJson.decode(notJson), nullptr);
    EXPECT_FALSE(JsonStreamCoder().decode(notJson, record));
  }
  EXPECT_THAT(log.take(), IsEmpty());

  // From here on the input is too short or is JSON of the wrong shape, and each failure leaves one
  // log line.
  EXPECT_EQ(kBinary.decode("abc"), nullptr);
  EXPECT_EQ(kJson.decode(R"({"type": "5"})"), nullptr);
  EXPECT_EQ(kKeyed.decode("abc"), nullptr);
  EXPECT_FALSE(BinaryStreamCoder().decode("abc", record));
  EXPECT_FALSE(JsonStreamCoder().decode("[1]", record));
  EXPECT_FALSE(KeyedStreamCoder().decode("abc", record));
  EXPECT_THAT(log.take(),
              ElementsAre("error:BinaryProtocolCoder decode exception", "error:JsonProtocolCoder decode exception",
                          "error:KeyedProtocolCoder decode exception", "error:BinaryStreamCoder decode exception",
                          "error:JsonStreamCoder decode exception", "error:KeyedStreamCoder decode exception"));
}

TEST(CoderTest, ATextNestedTooDeeplyIsNoJson) {
  const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  Json::Value value;
  EXPECT_TRUE(parseJson(nested(kMaxJsonDepth), value));
  EXPECT_FALSE(parseJson(nested(kMaxJsonDepth + 1), value));
}

TEST(CoderTest, AShortTextThatWouldBuildTooMuchIsRefusedWithLittleMemory) {
  const test::LogCapture quiet;
  const std::string zeros = "[" + repeated("0,", 500'000) + "0]";
  // Each but the first and the last hides the values from a count that reads comments or strings otherwise than the
  // reader does.
  const std::string texts[] = {zeros, "// \"\r" + zeros, "/* \" */" + zeros, R"(["\"", "\\", )" + zeros.substr(1),
                               crowdOf(200'000)};
  // For instance, the comment in the second text ends at a carriage return. A count that waited
  // for a line feed would skip the zeros and find nothing to refuse.
  for (const std::string& text : texts) {
    const size_t before = test::residentBytes();
    test::resetPeak();
    EXPECT_EQ(kJson.decode(text), nullptr);
    EXPECT_LT(test::peakResidentBytes(), before + (size_t{16} << 20)) << text.substr(0, 60);
  }

  // The same shape with fewer records is accepted, so the refusal above is for the amount.
  const auto crowd = kJson.decode(crowdOf(1000));
  ASSERT_NE(crowd, nullptr);
  EXPECT_EQ(static_cast<const Crowd&>(*crowd).greetings.size(), 1001U);
}

TEST(CoderTest, TruncatedBytesFailAndGarbledOnesNeverThrow) {
  const test::LogCapture quiet;
  // A fixed seed gives the same garbling in each run, so that a failure can be repeated.
  Random::seed(1);
  for (const ProtocolCoder* coder : kCoders) {
    const std::string whole = encoded(*coder, Greeting("hello"));
    // JSON text is whole without its last byte, a line feed.
    for (size_t length = 1; length + 1 < whole.size(); ++length) {
      // The binary form is 13 bytes long, 4 for the type, 4 for the length and 5 for the text, and
      // its first 1 to 11 bytes are tried.
      EXPECT_EQ(coder->decode(whole.substr(0, length)), nullptr) << length;
    }
    for (int round = 0; round < 2000; ++round) {
      std::string garbled = whole;
      garbled[Random::i32RandomUniform(whole.size() - 1)] = static_cast<char>(Random::i32RandomUniform(255));
      // A changed byte may still leave a valid message, so the result itself is not checked.
      EXPECT_NO_THROW(coder->decode(garbled));
    }
  }
}

TEST(CoderTest, TheLaterRegistrationWins) {
  struct Idle : Processor {
    void process(Protocol*) const override {}
  };
  const auto earlier = std::make_shared<Idle>();
  const auto later = std::make_shared<Idle>();
  const ProcessorRegister both({9010, 9011}, earlier);
  // Takes over 9011 alone, so 9010 stays with the earlier one.
  const ProcessorRegister one(9011, later);
  EXPECT_EQ(Processor::getProcessor(9010), earlier.get());
  EXPECT_EQ(Processor::getProcessor(9011), later.get());
  EXPECT_EQ(Processor::getProcessor(9012), nullptr);

  // The number given to makeProtocol becomes the type of what it makes, and so tells which
  // registration was used.
  const ProtocolRegister first(9010, &makeProtocol<Protocol, 1>);
  const ProtocolRegister second(9010, &makeProtocol<Protocol, 2>);
  EXPECT_EQ(Protocol::create(9010)->type, 2);
}

}  // namespace
}  // namespace tav
