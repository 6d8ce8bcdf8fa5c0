/*
 * Connects a fuzzer's seeds() and feed() to libFuzzer and counts the heap, so that a HeapCeiling
 * can stop the run. Start-up makes the seeds before the first input arrives. The count and the
 * ceiling are shared by the whole process, hence atomic.
 */
#include "tests/fuzz/Harness.h"

#include <sanitizer/allocator_interface.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <limits>
#include <span>

#include "core/thread/Thread.h"
#include "core/util/Random.h"
#include "platform/engine/base/Log.h"

namespace fs = std::filesystem;

namespace {

/// What the heap holds, and the most that it may hold before the run stops.
struct HeapWatch {
  static void onAllocation(const volatile void* /*block*/, size_t size) {
    if ((held += static_cast<int64_t>(size)) > ceiling) __builtin_trap();
  }
  static void onRelease(const volatile void* block) {
    // The hook is given no size, so the allocator is asked while it still knows the block.
    held -= static_cast<int64_t>(__sanitizer_get_allocated_size(const_cast<const void*>(block)));
  }

  static inline std::atomic<int64_t> held = 0;
  static inline std::atomic<int64_t> ceiling = std::numeric_limits<int64_t>::max();
};

[[maybe_unused]] const int kWatching =
    __sanitizer_install_malloc_and_free_hooks(&HeapWatch::onAllocation, &HeapWatch::onRelease);

}  // namespace

// A nested ceiling can only tighten: with 100 bytes held, an outer ceiling of 150 and 80 more
// allowed, min(150, 180) keeps 150.
fuzz::HeapCeiling::HeapCeiling(int64_t bytes) : _outer(HeapWatch::ceiling) {
  HeapWatch::ceiling = std::min(_outer, HeapWatch::held + bytes);
}

fuzz::HeapCeiling::~HeapCeiling() { HeapWatch::ceiling = _outer; }

const fs::path& fuzz::scratchFolder() {
  // Made on first use and removed at a normal exit; a trap or an abort leaves the folder behind.
  static const struct Folder {
    fs::path path = fs::temp_directory_path() / ("slots-fuzz-" + std::to_string(getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
  } folder;
  return folder.path;
}

extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
  tav::Thread::recordMainThreadId();
  engine::setLogSink([](std::string_view) {});

  // Also when a single file is replayed, because making the seeds prepares what feed() needs.
  const std::vector<std::string> seeds = fuzz::seeds();
  const std::span<char*> words(*arguments, *count);
  // A first argument that is neither an option nor an existing file is taken for the corpus
  // folder.
  if (words.size() > 1 && words[1][0] != '-' && !fs::is_regular_file(words[1])) {
    fs::create_directories(words[1]);
    for (int number = 0; const std::string& seed : seeds) {
      std::ofstream(fs::path(words[1]) / ("seed" + std::to_string(number++)), std::ios::binary) << seed;
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  // Restarts the random sequence, so that the numbers drawn do not depend on earlier inputs.
  tav::Random::seed(1);
  fuzz::feed(std::string(bytes, size));
  return 0;
}
