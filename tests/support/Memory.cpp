/*
 * Reads a process's memory counters from /proc and limits the address space of this one.
 */
#include "tests/support/Memory.h"

#include <sys/resource.h>

#include <fstream>
#include <stdexcept>

namespace test {
namespace {

/// A line of /proc/PID/status such as "VmHWM:  1234 kB".
size_t statusKilobytes(pid_t process, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The colon keeps a field from matching a longer name. The number parser skips the blanks and
    // stops at the unit: "VmHWM:  1234 kB" gives 1234 * 1024 = 1263616 bytes.
    if (line.starts_with(field + ":")) return std::stoull(line.substr(field.size() + 1)) * 1024;
  }
  return 0;
}

}  // namespace

size_t residentBytes(pid_t process) { return statusKilobytes(process, "VmRSS"); }

size_t peakResidentBytes(pid_t process) { return statusKilobytes(process, "VmHWM"); }

size_t virtualBytes(pid_t process) { return statusKilobytes(process, "VmSize"); }

void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void limitAddressSpaceGrowth(size_t bytes) {
  const rlim_t limit = virtualBytes() + bytes;
  // Lowering the hard limit as well means that an unprivileged process cannot raise it again.
  const rlimit both{.rlim_cur = limit, .rlim_max = limit};
  if (setrlimit(RLIMIT_AS, &both) != 0) throw std::runtime_error("cannot limit the address space");
}

}  // namespace test
