#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>

namespace test {

/// What the kernel counts of a process's memory, in bytes; 0 for a process that is gone.
size_t residentBytes(pid_t process = getpid());
/// The most that the process has held resident since it started, or since resetPeak().
size_t peakResidentBytes(pid_t process = getpid());
size_t virtualBytes(pid_t process = getpid());
/// Starts this process's peak again from what it holds now.
void resetPeak();

/// Holds this process to `bytes` more address space than it has now, so that a fault that would claim gigabytes
/// fails an allocation and then the test, and spares the machine.
void limitAddressSpaceGrowth(size_t bytes);

}  // namespace test
