#include "core/util/Random.h"

#include <algorithm>
#include <cstring>

namespace tav {
namespace {

template <class Word>
Word draw() {
  return detail::SharedGenerator<Word>::draw();
}

template <class Word>
Word drawUpTo(Word last) {
  const Word count = last + 1;
  return static_cast<Word>(static_cast<double>(count) * MTRandom<Word>::toFraction(draw<Word>()));
}

/// Chooses among the positions [first, last), which are indices or iterators.
template <class Position, class WeightAt>
Position select(Position first, Position last, WeightAt weightAt) {
  using Word = decltype(weightAt(first));
  Word sum = 0;
  for (Position position = first; position != last; ++position) sum += weightAt(position);

  Word left = drawUpTo<Word>(sum - 1) + 1;
  for (Position position = first; position != last; ++position) {
    const Word weight = weightAt(position);
    if (weight >= left) return position;
    left -= weight;
  }
  return first;
}

template <class Word>
size_t selectStrided(const Word* weights, size_t count, size_t stride) {
  return select(size_t{0}, count, [&](size_t index) {
    Word weight = 0;
    std::memcpy(&weight, reinterpret_cast<const char*>(weights) + index * stride, sizeof weight);
    return weight;
  });
}

template <class Word>
auto selectEntry(const std::map<int, Word>& weights) {
  return select(weights.begin(), weights.end(), [](auto entry) { return entry->second; });
}

}  // namespace

void Random::seed(uint32_t word) {
  detail::SharedGenerator<uint32_t>::seed(word);
  detail::SharedGenerator<uint64_t>::seed(word);
}

double Random::dRandomUniform1() { return MTRandom<uint64_t>::toClosedFraction(draw<uint64_t>()); }
double Random::dRandomUniform2() { return MTRandom<uint64_t>::toFraction(draw<uint64_t>()); }
double Random::dRandomUniform3() { return 1 - dRandomUniform2(); }
double Random::dRandomUniform4() { return MTRandom<uint64_t>::toOpenFraction(draw<uint64_t>()); }

uint32_t Random::i32RandomUniform(uint32_t last) { return drawUpTo(last); }
uint32_t Random::i32RandomUniform(uint32_t first, uint32_t last) { return first + drawUpTo(last - first); }

size_t Random::i32RandomUniformSelect(const uint32_t* weights, size_t count, size_t stride) {
  return selectStrided(weights, count, stride);
}

size_t Random::i32RandomUniformSelect(const std::vector<uint32_t>& weights) {
  return i32RandomUniformSelect(weights.data(), weights.size());
}

bool Random::i32CanSelect(const std::vector<uint32_t>& weights, size_t index) {
  if (index < weights.size() && weights[index] > 0) return true;
  return index == 0 && std::ranges::all_of(weights, [](uint32_t weight) { return weight == 0; });
}

std::map<int, uint32_t>::const_iterator Random::i32RandomUniformSelect(const std::map<int, uint32_t>& weights) {
  return selectEntry(weights);
}

uint64_t Random::i64RandomUniform(uint64_t last) { return drawUpTo(last); }
uint64_t Random::i64RandomUniform(uint64_t first, uint64_t last) { return first + drawUpTo(last - first); }

size_t Random::i64RandomUniformSelect(const uint64_t* weights, size_t count, size_t stride) {
  return selectStrided(weights, count, stride);
}

size_t Random::i64RandomUniformSelect(const std::vector<uint64_t>& weights) {
  return i64RandomUniformSelect(weights.data(), weights.size());
}

std::map<int, uint64_t>::const_iterator Random::i64RandomUniformSelect(const std::map<int, uint64_t>& weights) {
  return selectEntry(weights);
}

}  // namespace tav
