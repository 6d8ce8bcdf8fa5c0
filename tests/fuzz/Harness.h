#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/// Each fuzzer defines the first two. Run one as `build/asan/fuzz_<Input> CORPUS_FOLDER [libFuzzer's options]`.
namespace fuzz {

/// Well-formed inputs to set out from; they are written into the corpus folder.
std::vector<std::string> seeds();
void feed(std::string input);

/// A folder of this process's own, for inputs that must be files.
const std::filesystem::path& scratchFolder();

/// Uses the player and the tuning in force as the game would, so that a value that got past the checks does its harm.
void play();

/// While it lives, an allocation that takes the heap more than `bytes` beyond what it held when it was made stops the
/// run where it is made. The heap is counted through the sanitizer's hooks.
class HeapCeiling {
 public:
  explicit HeapCeiling(int64_t bytes);
  HeapCeiling(const HeapCeiling&) = delete;
  HeapCeiling& operator=(const HeapCeiling&) = delete;
  ~HeapCeiling();

 private:
  int64_t _outer;
};

}  // namespace fuzz
