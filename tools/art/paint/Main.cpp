/*
 * Command line tool that fills an album and either writes each picture to a folder or gathers the
 * matching ones on a contact sheet. Both modes go through `paintAll`, which calls `take` from
 * several threads at once, so the callbacks must touch nothing that another index uses. Errors
 * travel from the workers to `main`, which prints them.
 */
#include <atomic>
#include <fstream>
#include <future>
#include <iostream>
#include <regex>
#include <set>
#include <thread>

#include "tools/art/paint/Album.h"
#include "tools/art/paint/ContactSheet.h"

namespace art {
namespace {

using Entries = std::vector<Album::Entry>;

/// Paints every entry, on all cores, and hands each picture to `take` with the entry's index.
void paintAll(const Entries& entries, const std::function<void(std::size_t, Bitmap)>& take) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // The atomic increment hands each index to one worker, in no fixed order of completion.
    for (std::size_t index = next++; index < entries.size(); index = next++) {
      try {
        take(index, entries[index].paint());
      } catch (const std::exception& error) {
        throw std::runtime_error(entries[index].path + ": " + error.what());
      }
    }
  };
  // `hardware_concurrency` may return 0 when the count is unknown.
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // `get` rethrows a worker's error. The remaining futures then wait for their threads on
  // destruction, before `next` and `work` go away.
  for (auto& worker : workers) worker.get();
}

void writeAll(const Entries& entries, const std::filesystem::path& folder) {
  std::set<std::string> paths;
  for (const auto& entry : entries) {
    // Checked before painting starts, since two workers would otherwise write the same file.
    if (!paths.insert(entry.path).second) throw std::runtime_error(entry.path + " is listed twice");
  }
  std::filesystem::create_directories(folder);
  paintAll(entries, [&](std::size_t index, const Bitmap& bitmap) {
    const Album::Entry& entry = entries[index];
    bitmap.save(folder / entry.path);
    if (entry.propertyList.empty()) return;
    std::ofstream list((folder / entry.path).replace_extension(".plist"));
    // The flush brings a failed write to light here, while it can still be reported; `paintAll`
    // puts the path in front of the message.
    if (!(list << entry.propertyList << std::flush)) throw std::runtime_error("cannot write its property list");
  });
}

void writeContactSheet(Entries entries, const std::filesystem::path& file, const std::regex& wanted) {
  std::erase_if(entries, [&](const Album::Entry& entry) { return !std::regex_search(entry.path, wanted); });
  // Sized in advance, so each worker fills its own slot without a lock and the sheet keeps the
  // album's order.
  std::vector<Print> prints(entries.size());
  paintAll(entries, [&](std::size_t index, Bitmap bitmap) {
    prints[index] = {entries[index].path, std::move(bitmap)};
  });
  contactSheet(prints).save(file);
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  art::Album album;
  art::fillAlbum(album);
  if (arguments.size() == 2 && arguments[0] == "--out") {
    art::writeAll(album.entries(), arguments[1]);
  } else if ((arguments.size() == 2 || arguments.size() == 3) && arguments[0] == "--contact") {
    art::writeContactSheet(album.entries(), arguments[1], std::regex(arguments.size() == 3 ? arguments[2] : ""));
  } else {
    std::cerr << "usage: " << argv[0] << " --out FOLDER\n       " << argv[0] << " --contact FILE.png [PATH-REGEX]\n";
    return 2;
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << argv[0] << ": " << error.what() << '\n';
  return 1;
}
