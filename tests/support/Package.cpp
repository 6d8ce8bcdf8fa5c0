/*
 * Writes the entries in their given order into one zip file at a fixed path, so a second call
 * within a test replaces the first package.
 */
#include "tests/support/Package.h"

#include <zip.h>

#include "tests/support/JavaPart.h"

namespace test {

std::filesystem::path writePackage(const std::vector<PackageEntry>& entries) {
  std::filesystem::path path = dataDirectory() / "package.zip";
  zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
  for (const PackageEntry& entry : entries) {
    // Method 0 stores the bytes as they are, so an uncompressed entry appears verbatim in the
    // package.
    zipOpenNewFileInZip(zip, entry.name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                        entry.compressed ? Z_DEFLATED : 0, Z_DEFAULT_COMPRESSION);
    zipWriteInFileInZip(zip, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size()));
    zipCloseFileInZip(zip);
  }
  zipClose(zip, nullptr);
  return path;
}

}  // namespace test
