// Packs folders into the app package. The same files always give the same bytes.

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <span>
#include <string>

namespace {

namespace fs = std::filesystem;

/// The file behind each entry, in the order of the entries' names.
using Contents = std::map<std::string, fs::path>;

// Names each file by its path within its own folder, so ui/a.png in any folder becomes
// assets/ui/a.png. The map sorts the names, because a directory is walked in no specified order.
Contents contentsOf(std::span<char*> folders) {
  Contents contents;
  for (const fs::path folder : folders) {
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
      if (!file.is_regular_file()) continue;
      const auto [entry, added] = contents.emplace("assets" / file.path().lexically_relative(folder), file.path());
      // Two folders that offer the same name stop the run, rather than letting the order of the
      // arguments choose.
      if (!added) throw std::runtime_error(file.path().string() + " is also made as " + entry->second.string());
    }
  }
  return contents;
}

bool isCompressedAlready(const fs::path& file) {
  return file.extension() == ".png" || file.extension() == ".jpg" || file.extension() == ".mp3";
}

void addEntry(zipFile zip, const std::string& name, const fs::path& file) {
  std::string bytes(fs::file_size(file), '\0');
  zip_fileinfo info{};
  // A fixed date, 1 January 1980 as the month stays 0, keeps the files' own times out of the
  // package.
  info.tmz_date.tm_mday = 1;
  info.tmz_date.tm_year = 1980;
  const bool stored = isCompressedAlready(file);
  // The steps run in this order and the first failure skips the rest. A file that has become
  // shorter since it was measured fails the read.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)) ||
      zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, stored ? 0 : Z_DEFLATED,
                          stored ? Z_NO_COMPRESSION : Z_DEFAULT_COMPRESSION) != ZIP_OK ||
      zipWriteInFileInZip(zip, bytes.data(), bytes.size()) != ZIP_OK || zipCloseFileInZip(zip) != ZIP_OK) {
    throw std::runtime_error("cannot pack " + file.string());
  }
}

/// A running game keeps the package open, so the new one takes its place only when it is whole.
void writePackage(const fs::path& package, const Contents& contents) {
  // Lies beside the package, hence normally on the same file system, where a rename can replace
  // the old file in one step.
  const fs::path unfinished = package.string() + ".part";
  zipFile zip = zipOpen(unfinished.c_str(), APPEND_STATUS_CREATE);
  if (!zip) throw std::runtime_error("cannot create " + unfinished.string());
  for (const auto& [name, file] : contents) addEntry(zip, name, file);
  // Closing writes the archive's directory, so it must succeed before the rename.
  if (zipClose(zip, nullptr) != ZIP_OK) throw std::runtime_error("cannot finish " + unfinished.string());
  fs::rename(unfinished, package);
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 3) throw std::runtime_error("usage: pack_assets PACKAGE FOLDER...");
  // The contents are gathered first, so a clash of names ends the run before anything is written.
  writePackage(argv[1], contentsOf({argv + 2, argv + argc}));
  return 0;
} catch (const std::exception& error) {
  std::cerr << "pack_assets: " << error.what() << '\n';
  return 1;
}
