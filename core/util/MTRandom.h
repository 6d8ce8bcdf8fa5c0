#pragma once

#include <array>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <type_traits>

namespace tav {

/// The Mersenne Twister for words of 32 bits (MT19937) or 64 bits (MT19937-64), as published. It has no lock.
template <class Word>
class MTRandom {
  static_assert(std::is_same_v<Word, uint32_t> || std::is_same_v<Word, uint64_t>);
  static constexpr bool kWide = std::is_same_v<Word, uint64_t>;

 public:
  static constexpr size_t N = kWide ? 312 : 624;

  /// Takes the whole state from the system's random device, or a seed from the clocks when there is none.
  void seed() {
    if (readDevice()) {
      reload();
    } else {
      seed(hash(std::time(nullptr), std::clock()));
    }
  }

  void seed(Word word) {
    _state[0] = word;
    for (size_t index = 1; index < N; ++index) {
      const Word previous = _state[index - 1];
      _state[index] = kInitMultiplier * (previous ^ (previous >> (kBits - 2))) + static_cast<Word>(index);
    }
    reload();
  }

  /// Regenerates all N words, so that what was left of the present ones is skipped.
  void reload() {
    size_t index = 0;
    for (; index < N - M; ++index) _state[index] = twist(_state[index + M], _state[index], _state[index + 1]);
    for (; index < N - 1; ++index) _state[index] = twist(_state[index + M - N], _state[index], _state[index + 1]);
    _state[N - 1] = twist(_state[M - 1], _state[N - 1], _state[0]);
    _next = 0;
  }

  /// The step that makes a new word from the one M places on, this one and the next.
  static Word twist(Word ahead, Word word, Word next) {
    return ahead ^ (((word & kUpperMask) | (next & kLowerMask)) >> 1) ^ ((next & 1) != 0 ? kMatrix : 0);
  }

  /// The tempering of a state word into the word drawn.
  static Word hashFunction(Word word) {
    if constexpr (kWide) {
      word ^= (word >> 29) & 0x5555555555555555U;
      word ^= (word << 17) & 0x71D67FFFEDA60000U;
      word ^= (word << 37) & 0xFFF7EEE000000000U;
      return word ^ (word >> 43);
    } else {
      word ^= word >> 11;
      word ^= (word << 7) & 0x9D2C5680U;
      word ^= (word << 15) & 0xEFC60000U;
      return word ^ (word >> 18);
    }
  }

  Word iRandomUniform() {
    if (_next == N) [[unlikely]]
      reload();
    return hashFunction(_state[_next++]);
  }

  /// In [0, 1].
  double dRandomUniform1() { return significantBits(iRandomUniform()) / (kScale - 1); }
  /// In [0, 1).
  double dRandomUniform2() { return toFraction(iRandomUniform()); }
  /// In (0, 1].
  double dRandomUniform3() { return 1 - dRandomUniform2(); }
  /// In (0, 1).
  double dRandomUniform4() { return toOpenFraction(iRandomUniform()); }

  /// Where `word` lies in [0, 1].
  static double toClosedFraction(Word word) { return significantBits(word) / (kScale - 1); }
  /// Where `word` lies in [0, 1).
  static double toFraction(Word word) { return significantBits(word) / kScale; }
  /// Where `word` lies in (0, 1).
  static double toOpenFraction(Word word) {
    // A wide word gives up one more bit, so that the added half still fits a double.
    if constexpr (kWide) return (static_cast<double>(word >> 12) + 0.5) * 0x1p-52;
    return (word + 0.5) / kScale;
  }

  /// A seed made from two clock readings; no two calls in a row give the same.
  static Word hash(std::time_t seconds, std::clock_t ticks) {
    static std::atomic<Word> differ = 0;
    return (hashBytes(static_cast<uint32_t>(seconds)) + differ++) ^ hashBytes(static_cast<uint32_t>(ticks));
  }

 private:
  static constexpr size_t M = kWide ? 156 : 397;
  static constexpr int kBits = sizeof(Word) * CHAR_BIT;
  static constexpr Word kMatrix = kWide ? Word(0xB5026F5AA96619E9U) : Word(0x9908B0DFU);
  static constexpr Word kUpperMask = kWide ? Word(0xFFFFFFFF80000000U) : Word(0x80000000U);
  static constexpr Word kLowerMask = ~kUpperMask;
  static constexpr Word kInitMultiplier = kWide ? Word(6364136223846793005U) : Word(1812433253U);
  static constexpr double kScale = kWide ? 0x1p53 : 0x1p32;

  /// The device's words become the state as they are, without the initialisation that a seed word goes through.
  bool readDevice() {
    std::FILE* device = std::fopen("/dev/urandom", "rb");
    if (!device) return false;
    size_t filled = 0;
    while (filled < N) {
      const size_t read = std::fread(_state.data() + filled, sizeof(Word), N - filled, device);
      if (read == 0) break;
      filled += read;
    }
    std::fclose(device);
    return filled == N;
  }

  static double significantBits(Word word) { return static_cast<double>(word >> (kWide ? 11 : 0)); }

  static Word hashBytes(uint32_t value) {
    Word sum = 0;
    for (size_t byte = 0; byte < sizeof value; ++byte)
      sum = sum * 257 + static_cast<uint8_t>(value >> (CHAR_BIT * byte));
    return sum;
  }

  std::array<Word, N> _state{};
  /// The state word that the next draw tempers; N when the state is used up.
  size_t _next = N;
};

}  // namespace tav
