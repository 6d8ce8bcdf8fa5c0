#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// The most that readKeptFile takes by default: far more than the largest file that the game writes into its folder,
/// and little enough to hold in memory.
constexpr int64_t kKeptFileLimit = int64_t{16} << 20;

/// Reads a file that the game keeps in its folder, which anyone may have replaced with anything: only a regular file
/// (a link to one counts) of at most `limit` bytes. A pipe, a device or a folder fails at once without waiting on it,
/// with errno set, and so does a longer file, before anything of it is read. A failure leaves `out` as it was.
bool readKeptFile(const std::string& path, std::string& out, int64_t limit = kKeptFileLimit);

}  // namespace engine
