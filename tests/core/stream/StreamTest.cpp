/*
 * Pins down the exact bytes and JSON text that the three streams produce, and what they refuse.
 * The records name their members once in fields(), and push() and pop() on KeyedStream and
 * JsonStream work from that list. Expected bytes are spelled out by hand, so a change of layout
 * fails here even if writing and reading still agree with each other.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <numeric>

#include "core/stream/Record.h"

namespace tav {
namespace {

using namespace std::string_literals;

// The auto& of self binds to a const record as well as to a mutable one, so one list can serve
// writing and reading.
struct Leaf : JsonRecord<Leaf, KeyedRecord<Leaf, StreamObj>> {
  int a = 0;

  static void fields(auto& self, auto&& visit) { visit("a", self.a); }
};

// Does not list a, yet the tests expect it to be stored: the fields of the base record Leaf come
// along with these.
struct Saved : KeyedRecord<Saved, Leaf> {
  std::string name;
  std::vector<int> order;
  std::set<int> flags;
  std::map<int, int64_t> coins;
  std::map<std::string, Leaf> leaves;

  static void fields(auto& self, auto&& visit) {
    visit("name", self.name);
    visit("order", self.order);
    visit("flags", self.flags);
    visit("coins", self.coins);
    visit("leaves", self.leaves);
  }
};

struct Message : JsonRecord<Message, Leaf> {
  uint32_t time = 0;
  int64_t coins = 0;
  std::string text;
  std::vector<int> list;
  std::set<int> set;
  std::pair<int64_t, int64_t> range;
  std::map<int, int> table;

  static void fields(auto& self, auto&& visit) {
    visit("time", self.time);
    visit("coins", self.coins);
    visit("text", self.text);
    visit("list", self.list);
    visit("set", self.set);
    visit("range", self.range);
    visit("table", self.table);
  }
};

// A parse failure is reported but does not stop the helper. Exceptions from pop() pass through to
// the caller, which the strictness test relies on.
Message decodeMessage(const std::string& text) {
  Json::Value json;
  EXPECT_TRUE(Json::Reader().parse(text, json)) << text;
  Message message;
  JsonStream(json).pop(message);
  return message;
}

TEST(BinaryStream, WritesLittleEndianValuesAndSortedMaps) {
  // An int takes four bytes, low byte first. A string is its length in the same form, then its
  // characters without a terminator.
  EXPECT_EQ((BinaryStream() << 1 << "ab").data(), "\1\0\0\0\2\0\0\0ab"s);
  EXPECT_EQ((BinaryStream() << 1.0 << 1.0F << true).data(), "\0\0\0\0\0\0\xF0\x3F\0\0\x80\x3F\1"s);
  const std::map<std::string, bool> map = {{"b", false}, {"a", true}};
  EXPECT_EQ((BinaryStream() << map).data(), "\2\0\0\0\1\0\0\0a\1\1\0\0\0b\0"s);
}

// The prefix promises 4 characters but 3 follow. The failed read must also give back the prefix,
// which is why the next int read yields 4. After it 3 bytes remain, too few for another int.
TEST(BinaryStream, AReadPastTheEndChangesNothing) {
  const BinaryStream stream("\4\0\0\0abc"s);
  std::string text = "kept";
  EXPECT_THROW(stream >> text, BinaryStreamException);
  EXPECT_EQ(text, "kept");

  int number = 0;
  stream >> number;
  EXPECT_THROW(stream >> number, BinaryStreamException);
  EXPECT_EQ(number, 4);
  EXPECT_EQ(stream.remainingBytes(), 3U);
}

TEST(KeyedStream, StoresAFieldAsANamedChild) {
  Leaf leaf;
  leaf.a = 5;
  // A node is a child count, then a name and a length-prefixed node for each child, then its own
  // value. Here: 1 child, name "a", 12 bytes holding count 0, value length 4 and the value 5, and
  // last the root's empty value.
  EXPECT_EQ(KeyedStream().push(leaf).data(), "\1\0\0\0\1\0\0\0a\x0C\0\0\0\0\0\0\0\4\0\0\0\5\0\0\0\0\0\0\0"s);
}

TEST(KeyedStream, ContainersSurviveAndEveryTruncationIsRefused) {
  Saved saved;
  saved.a = 3;
  saved.name = "reef";
  saved.order.resize(12);
  // Fills from the back, so the elements run from 12 down to 1. A loader that sorted them, or put
  // index 10 before 2, would be caught.
  std::iota(saved.order.rbegin(), saved.order.rend(), 1);
  saved.flags = {9, 2};
  saved.coins = {{-1, 1LL << 40}, {7, -5}};
  saved.leaves["two words"].a = 8;
  const std::string bytes = KeyedStream().push(saved).data();

  Saved loaded;
  KeyedStream(bytes).pop(loaded);
  EXPECT_EQ(std::tie(loaded.a, loaded.name, loaded.order, loaded.flags, loaded.coins),
            std::tie(saved.a, saved.name, saved.order, saved.flags, saved.coins));
  EXPECT_EQ(loaded.leaves.at("two words").a, 8);

  // The constructor alone must throw, before any pop(), so a cut-off save never reaches a record.
  // The loop starts at 1 and says nothing of empty input.
  for (size_t size = 1; size < bytes.size(); ++size) {
    EXPECT_THROW(KeyedStream(bytes.substr(0, size)), BinaryStreamException) << size;
  }
}

TEST(KeyedStream, MissingNamesLeaveTheirFieldsAlone) {
  Saved saved;
  saved.name = "kept";
  // The bytes of a plain Leaf hold a but no name, as a save from before that field existed would.
  KeyedStream(KeyedStream().push(Leaf()).data()).pop(saved);
  EXPECT_EQ(saved.name, "kept");
}

TEST(KeyedStream, RefusesATreeThatIsTooDeep) {
  std::string node = (BinaryStream() << 0 << "").data();
  // Each round wraps the node in one more parent, which leaves the innermost node exactly
  // kMaxDepth levels down. That is accepted, and one further wrap is not.
  for (int depth = 0; depth < KeyedStream::kMaxDepth; ++depth) node = (BinaryStream() << 1 << "x" << node << "").data();
  EXPECT_NO_THROW(KeyedStream{node});
  EXPECT_THROW(KeyedStream((BinaryStream() << 1 << "x" << node << "").data()), BinaryStreamException);
}

TEST(JsonStream, WritesWhatTheServerExpectsAndReadsItBack) {
  Message message;
  message.a = -1;
  message.time = 4'000'000'000;
  // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would change
  // the last digit. The time above likewise exceeds a signed 32-bit int.
  message.coins = 9'007'199'254'740'993;
  message.set = {3, 1, 2};
  message.range = {3, 4};
  message.table = {{1, 5}, {10, 7}};
  Json::Value json;
  JsonStream(json).push(message);

  const std::string text = Json::FastWriter().write(json);
  // Members come out sorted by name, map keys turn into strings, and an empty vector is written as
  // null, not as [].
  EXPECT_EQ(text, R"({"a":-1,"coins":9007199254740993,"list":null,"range":[3,4],"set":[1,2,3],)"
                  R"("table":{"1":5,"10":7},"text":"","time":4000000000})"
                  "\n");
  const Message read = decodeMessage(text);
  EXPECT_EQ(std::tie(read.a, read.time, read.coins, read.set, read.range, read.table),
            std::tie(message.a, message.time, message.coins, message.set, message.range, message.table));
}

TEST(JsonStream, IsLenientAboutContainersAndStrictAboutScalars) {
  // A string in place of a list gives an empty one, an array in place of a map is keyed by index,
  // and a missing second half of a pair is 0. A time of -1 wraps to the largest uint32_t.
  const Message message = decodeMessage(R"({"list": "x", "table": [5, 6], "range": [9], "time": -1})");
  EXPECT_EQ(message.time, 0xFFFFFFFF);
  EXPECT_TRUE(message.list.empty());
  EXPECT_EQ(message.table, (std::map<int, int>{{0, 5}, {1, 6}}));
  EXPECT_EQ(message.range, (std::pair<int64_t, int64_t>{9, 0}));

  // Among these, 2147483648 and 4294967296 are each one past the largest value of their field.
  for (const char* text : {R"({"a": "5"})", R"({"a": 2147483648})", R"({"text": 5})", R"({"coins": []})",
                           R"({"time": 4294967296})", R"({"range": {"x": 1, "y": 2}})", "[1]"}) {
    EXPECT_THROW(decodeMessage(text), Json::Exception) << text;
  }
}

}  // namespace
}  // namespace tav
