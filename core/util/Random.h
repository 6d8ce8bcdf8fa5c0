#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "core/thread/Mutex.h"
#include "core/util/MTRandom.h"
#include "platform/engine/base/Immortal.h"

namespace tav {
namespace detail {

/// The process's one generator of a word size, seeded from the system's random device at its first draw.
template <class Word>
class SharedGenerator {
 public:
  SharedGenerator() { _generator.seed(); }

  // Inline, because a spin draws once for every cell.
  [[gnu::always_inline]] static Word draw() {
    SharedGenerator& shared = instance();
    const ScopedMutex lock(shared._mutex);
    return shared._generator.iRandomUniform();
  }

  static void seed(Word word) {
    SharedGenerator& shared = instance();
    const ScopedMutex lock(shared._mutex);
    shared._generator.seed(word);
  }

 private:
  static SharedGenerator& instance() {
    static engine::Immortal<SharedGenerator> shared;
    return *shared;
  }

  MTRandom<Word> _generator;
  Mutex _mutex;
};

}  // namespace detail

/// Every random choice of the process, from any thread. Ranges include both their ends.
/// The two generators are seeded from the system's random device, and independent of each other.
///
/// A weighted choice never takes a weight of 0 while another is positive; with none positive it takes the first.
class Random {
 public:
  /// Makes all later draws repeat from run to run.
  static void seed(uint32_t word);

  /// In [0, 1], [0, 1), (0, 1] and (0, 1), from the 64-bit generator.
  static double dRandomUniform1();
  static double dRandomUniform2();
  static double dRandomUniform3();
  static double dRandomUniform4();

  [[gnu::always_inline]] static uint32_t i32RandomUniform() { return detail::SharedGenerator<uint32_t>::draw(); }
  static uint32_t i32RandomUniform(uint32_t last);
  static uint32_t i32RandomUniform(uint32_t first, uint32_t last);
  /// The weights lie `stride` bytes apart, so they may be one field of an array of records.
  static size_t i32RandomUniformSelect(const uint32_t* weights, size_t count, size_t stride = sizeof(uint32_t));
  static size_t i32RandomUniformSelect(const std::vector<uint32_t>& weights);
  /// Whether the draw of `weights` can give `index`: an entry with weight, or the first when none has any.
  static bool i32CanSelect(const std::vector<uint32_t>& weights, size_t index);
  /// The end position for an empty map.
  static std::map<int, uint32_t>::const_iterator i32RandomUniformSelect(const std::map<int, uint32_t>& weights);

  static uint64_t i64RandomUniform() { return detail::SharedGenerator<uint64_t>::draw(); }
  static uint64_t i64RandomUniform(uint64_t last);
  static uint64_t i64RandomUniform(uint64_t first, uint64_t last);
  static size_t i64RandomUniformSelect(const uint64_t* weights, size_t count, size_t stride = sizeof(uint64_t));
  static size_t i64RandomUniformSelect(const std::vector<uint64_t>& weights);
  static std::map<int, uint64_t>::const_iterator i64RandomUniformSelect(const std::map<int, uint64_t>& weights);

  /// 32 random bits, for code that would ask the operating system: these obey seed().
  static uint32_t systemRandom() { return i32RandomUniform(); }

  /// Puts a random-access range in a uniformly random order, the same for one seed under every standard library.
  template <class Range>
  static void shuffle(Range&& range) {
    const auto first = std::begin(range);
    for (auto left = static_cast<uint32_t>(std::size(range)); left > 1; --left) {
      std::iter_swap(first + (left - 1), first + i32RandomUniform(left - 1));
    }
  }
};

}  // namespace tav
