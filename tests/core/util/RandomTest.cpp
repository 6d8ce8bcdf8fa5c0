#include <gmock/gmock.h>

#include "core/util/MTRandom.h"
#include "core/util/Random.h"
#include "tests/support/EarlierRun.h"

namespace tav {
namespace {

using testing::Each;
using testing::Pair;

/// How often each result comes up in `draws` draws.
template <class Draw>
auto tally(int draws, Draw draw) {
  std::map<decltype(draw()), int> counts;
  for (int made = 0; made < draws; ++made) ++counts[draw()];
  return counts;
}

auto about(int count) { return testing::AllOf(testing::Gt(count * 9 / 10), testing::Lt(count * 11 / 10)); }

TEST(RandomTest, BothTwistersGiveThePublishedSequencesSideBySide) {
  Random::seed(5489);
  EXPECT_EQ(Random::i32RandomUniform(), 3499211612U);
  EXPECT_EQ(Random::i64RandomUniform(), 14514284786278117030U);
  for (int drawn = 2; drawn < 10000; ++drawn) {
    Random::i32RandomUniform();
    Random::i64RandomUniform();
  }
  EXPECT_EQ(Random::i32RandomUniform(), 4123659995U);
  EXPECT_EQ(Random::i64RandomUniform(), 9981545732273789042U);
}

TEST(RandomTest, ADrawScalesExactlyOneWord) {
  const auto first = [](auto draw) {
    Random::seed(5489);
    return draw();
  };
  EXPECT_EQ(first([] { return Random::i32RandomUniform(999); }), 814U);
  EXPECT_EQ(first([] { return Random::i32RandomUniform(100, 199); }), 181U);
  EXPECT_EQ(first([] { return Random::i64RandomUniform(1000, 1999); }), 1786U);
  // The draw is 815 of 1000.
  EXPECT_EQ(first([] { return Random::i32RandomUniformSelect({814, 1, 185}); }), 1U);

  constexpr double kBits = 14514284786278117030U >> 11;
  EXPECT_EQ(first(Random::dRandomUniform1), kBits / (0x1p53 - 1));
  EXPECT_EQ(first(Random::dRandomUniform2), kBits / 0x1p53);
  EXPECT_EQ(first(Random::dRandomUniform3), 1 - kBits / 0x1p53);
  EXPECT_EQ(first(Random::dRandomUniform4), (std::floor(kBits / 2) + 0.5) / 0x1p52);
}

TEST(RandomTest, AWeightedChoiceFollowsItsWeights) {
  Random::seed(1);
  struct Prize {
    char name;
    uint64_t weight;
  };
  const Prize prizes[] = {{'a', 0}, {'b', 1}, {'c', 0}, {'d', 3}};
  const std::map<int, uint32_t> byKey = {{7, 0}, {9, 3}};

  EXPECT_THAT(tally(8000, [&] { return Random::i64RandomUniformSelect(&prizes[0].weight, 4, sizeof(Prize)); }),
              testing::ElementsAre(Pair(1, about(2000)), Pair(3, about(6000))));
  EXPECT_THAT(tally(50, [&] { return Random::i32RandomUniformSelect(byKey)->first; }), Each(Pair(9, 50)));
  EXPECT_THAT(tally(50, [] { return Random::i32RandomUniformSelect(std::vector<uint32_t>{0, 0}); }), Each(Pair(0, 50)));
  EXPECT_EQ(Random::i32RandomUniformSelect(std::vector<uint32_t>()), 0U);
}

// What a draw can give, as the draws above give it.
TEST(RandomTest, ADrawCanGiveAnEntryWithWeightOrTheFirstWhenNoneHasAny) {
  const struct {
    std::vector<uint32_t> weights;
    size_t index;
    bool can;
  } cases[] = {
      {{0, 5, 0}, 1, true}, {{0, 5, 0}, 0, false}, {{0, 5, 0}, 2, false}, {{0, 5, 0}, 3, false},
      {{0, 0}, 0, true},    {{0, 0}, 1, false},    {{}, 0, true},         {{}, 1, false},
  };
  for (const auto& draw : cases) {
    EXPECT_EQ(Random::i32CanSelect(draw.weights, draw.index), draw.can) << draw.weights.size() << " " << draw.index;
  }
}

TEST(RandomTest, AShuffleIsUniformAndRepeatsFromItsSeed) {
  const auto shuffles = [] {
    Random::seed(7);
    return tally(12000, [] {
      std::string letters = "abc";
      Random::shuffle(letters);
      return letters;
    });
  };
  EXPECT_THAT(shuffles(), testing::AllOf(testing::SizeIs(6), Each(Pair(testing::_, about(2000)))));
  EXPECT_EQ(shuffles(), shuffles());
}

TEST(RandomTest, EveryRunStartsFromStateOfItsOwn) {
  const auto firstDraws = [] {
    return test::earlierRun(
        [] { return std::to_string(Random::i32RandomUniform()) + " " + std::to_string(Random::i64RandomUniform()); });
  };
  EXPECT_NE(firstDraws(), firstDraws());
}

TEST(RandomTest, SeedsFromOutsideDifferAndAReloadSkipsTheRestOfTheState) {
  MTRandom<uint64_t> first;
  MTRandom<uint64_t> second;
  first.seed();
  second.seed();
  EXPECT_NE(first.iRandomUniform(), second.iRandomUniform());
  EXPECT_EQ(MTRandom<uint32_t>::hash(0x0201, 0), (1U * 257 + 2) * 257 * 257);
  EXPECT_EQ(MTRandom<uint32_t>::hash(0, 0x02000000), 1U ^ 2U);

  first.seed(3);
  second.seed(3);
  first.iRandomUniform();
  first.reload();
  for (int drawn = 0; drawn < 312; ++drawn) second.iRandomUniform();
  EXPECT_EQ(first.iRandomUniform(), second.iRandomUniform());
}

}  // namespace
}  // namespace tav
