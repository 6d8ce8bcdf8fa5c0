#pragma once

#include <array>
#include <atomic>
#include <climits>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <random>
#include <type_traits>

namespace tav {

/// The Mersenne Twister for words of 32 bits (MT19937) or 64 bits (MT19937-64). It has no lock.
template <class Word>
class MTRandom {
  static constexpr bool kWide = sizeof(Word) == sizeof(uint64_t);
  using Engine = std::conditional_t<kWide, std::mt19937_64, std::mt19937>;

 public:
  /// Takes the whole state from the system's random device, or a seed from the clocks when there is none.
  void seed() {
    DeviceState state;
    if (state.read()) {
      _engine.seed(state);
      _used = 0;
    } else {
      seed(hash(std::time(nullptr), std::clock()));
    }
  }

  void seed(Word word) {
    _engine.seed(word);
    _used = 0;
  }

  /// Regenerates the state, skipping what is left of the present one.
  void reload() {
    _engine.discard(Engine::state_size - _used);
    _used = 0;
  }

  Word iRandomUniform() {
    _used = _used == Engine::state_size ? 1 : _used + 1;
    return static_cast<Word>(_engine());
  }

  /// In [0, 1].
  double dRandomUniform1() { return significantBits(iRandomUniform()) / (kScale - 1); }
  /// In [0, 1).
  double dRandomUniform2() { return toFraction(iRandomUniform()); }
  /// In (0, 1].
  double dRandomUniform3() { return 1 - dRandomUniform2(); }
  /// In (0, 1).
  double dRandomUniform4() {
    // A wide word gives up one more bit, so that the added half still fits a double.
    if constexpr (kWide) return (static_cast<double>(iRandomUniform() >> 12) + 0.5) * 0x1p-52;
    return (iRandomUniform() + 0.5) / kScale;
  }

  /// Where `word` lies in [0, 1).
  static double toFraction(Word word) { return significantBits(word) / kScale; }

  /// A seed made from two clock readings; no two calls in a row give the same.
  static Word hash(std::time_t seconds, std::clock_t ticks) {
    static std::atomic<Word> differ = 0;
    return (hashBytes(static_cast<uint32_t>(seconds)) + differ++) ^ hashBytes(static_cast<uint32_t>(ticks));
  }

 private:
  static constexpr double kScale = kWide ? 0x1p53 : 0x1p32;

  /// A seed sequence that hands the device's words to the engine unmixed.
  class DeviceState {
   public:
    using result_type = uint32_t;

    bool read() {
      std::ifstream device("/dev/urandom", std::ios::binary);
      return !device.read(reinterpret_cast<char*>(_words.data()), sizeof _words).fail();
    }

    template <class Iterator>
    void generate(Iterator first, Iterator last) const {
      std::copy_n(_words.begin(), last - first, first);
    }

   private:
    std::array<result_type, Engine::state_size * sizeof(Word) / sizeof(result_type)> _words{};
  };

  static double significantBits(Word word) { return static_cast<double>(word >> (kWide ? 11 : 0)); }

  static Word hashBytes(uint32_t value) {
    Word sum = 0;
    for (size_t byte = 0; byte < sizeof value; ++byte)
      sum = sum * 257 + static_cast<uint8_t>(value >> (CHAR_BIT * byte));
    return sum;
  }

  Engine _engine;
  /// How many words of the present state have been drawn.
  size_t _used = 0;
};

}  // namespace tav
