/*
 * Writes map files into the scratch folder and has FileMap read them back, so that parsing, lookup
 * and the transformation of file data run on fuzzed content. seeds() must run before feed(): it
 * sets the search path and writes the two files that feed() leaves as they are.
 */
#include "core/res/FileMap.h"

#include <fstream>

#include "platform/engine/resource/FileUtils.h"
#include "tests/fuzz/Harness.h"

using tav::FileMap;

namespace {

void writeMapFile(const std::string& relativePath, std::string content, bool encoded) {
  if (encoded) FileMap::encode(content);
  const auto path = fuzz::scratchFolder() / (FileMap::getMapDirPrefix() + relativePath);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

}  // namespace

std::vector<std::string> fuzz::seeds() {
  engine::FileUtils::getInstance()->setSearchPaths({scratchFolder()});
  writeMapFile(kFileMapMetaMD5FileRelPath, "001 list\n", true);
  writeMapFile("002/resource", "bytes", false);
  return {"ui/a.png 002 resource 5 1 1\n", "ui/a.png 002 resource 5 2 0\nb.txt 003 other 9 0 1\n"};
}

/// The input serves as an encoded list, as the text of a list, and as the bytes of a mapped resource.
void fuzz::feed(std::string input) {
  FileMap::Files files;
  FileMap::parseMetaFile(input, files);

  writeMapFile("001/list", input, true);
  if (!FileMap::init()) return;
  std::string directory = "ui";
  // Both seeds list ui/a.png, so a mutation that spares that entry still leads to the file
  // 002/resource.
  std::string name = "a.png";
  FileMap::mapFileAndPath(directory, name);
  FileMap::transformFileData(directory + name, input);
}
