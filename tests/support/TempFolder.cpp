/*
 * Creates a uniquely named folder under the system's temporary directory, and reads and writes
 * files in it by relative name.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "core/util/CommonUtils.h"

namespace test {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "slots-test-XXXXXX") {
  // mkdtemp replaces the X's in place, so the path holds the real name from here on.
  if (mkdtemp(_path.data()) == nullptr) throw std::runtime_error("cannot create " + _path);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
  std::string file = *this / name;
  if (!tav::CommonUtils::writeFile(file, bytes)) throw std::runtime_error("cannot write " + file);
  return file;
}

std::string TempFolder::read(std::string_view name) const {
  std::string bytes;
  tav::CommonUtils::readFile(*this / name, bytes);
  return bytes;
}

}  // namespace test
