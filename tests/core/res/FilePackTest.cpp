/*
 * Writes packs to a temporary folder, loads them, and reads their files back by name, from C++ and
 * from Java. The layout is checked against a pack built by hand, whose fields can also be made to
 * lie. The loaded packs, the keys, the saver's version and the load mode are static, so each step
 * of a test sees what earlier steps have set.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/res/pack/FilePackLoader.h"
#include "core/res/pack/FilePackReader.h"
#include "core/res/pack/FilePackWriter.h"
#include "core/res/pack/PackFormat.h"
#include "core/stream/BinaryStream.h"
#include "platform/jni/Call.h"
#include "tests/support/JavaPart.h"
#include "tests/support/Package.h"
#include "tests/support/TempFolder.h"

namespace tav {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Names = std::vector<std::string>;

class FilePackTest : public testing::Test {
 protected:
  FilePackTest() {
    FilePackConfig::_commonHeaderEncryptKey = "common";
    FilePackConfig::_fileHeaderEncrypytKey = "index";
    FilePackConfig::_fileContentEncryptKey = "content";
    FilePackConfig::_saverVersion = 0;
    // A file is packed under the path that it is given by.
    std::filesystem::current_path(folder.path());
    folder.write("res/song.mp3", "0123456789");
    folder.write("res/text/en.strings", "secret words");
    folder.write("res/empty.js", "");
  }
  // Leaves the folder before the member that owns it is destroyed.
  ~FilePackTest() override { std::filesystem::current_path(_workingDirectory); }

  static std::string load(const std::string& name) {
    int64_t size = 0;
    const Buffer bytes = FilePackLoader::loadFile(name, size);
    // A null buffer means failure, so an empty file reads as "" and not as "(failed)".
    return bytes ? std::string(bytes.get(), bytes.get() + size) : "(failed)";
  }

  static Names packedNames() {
    Names names;
    FilePackLoader::getFileNames(names);
    return names;
  }

  test::TempFolder folder;

 private:
  // Initialised before the constructor's body changes the directory.
  std::filesystem::path _workingDirectory = std::filesystem::current_path();
};

/// A pack of one file, spelled out field by field.
struct HandMadePack {
  // Both headers together: 8 bytes for this size and the version, then 4 for the count, 64 for the
  // name, 8 for the offset, 8 for the file's size and 1 for the last field make 93. The content
  // starts there too.
  int32_t headerSize = 93;
  int32_t version = 0;
  int32_t count = 1;
  std::string name = "res/song.mp3";
  int64_t offset = 93;
  int64_t size = 10;

  std::string bytes() const {
    std::string common = (BinaryStream() << headerSize << version).data();
    // A name over 64 bytes would make the padding length wrap round. One of exactly 64 gets no
    // terminating zero.
    std::string index = (BinaryStream() << count).data() + name + std::string(64 - name.size(), '\0') +
                        (BinaryStream() << offset << size << uint8_t{0}).data();
    pack::kCommonHeaderCipher.encrypt(common);
    pack::kFileHeaderCipher.encrypt(index);
    return common + index + "0123456789";
  }
};

TEST_F(FilePackTest, AWrittenPackReadsBackAndALaterOneTakesOverItsNames) {
  ASSERT_TRUE(FilePackSaver::save("first.pack", "res"));
  EXPECT_THAT(folder.read("first.pack"), testing::AllOf(HasSubstr("0123456789"), Not(HasSubstr("secret"))));
  ASSERT_TRUE(FilePackLoader::loadPackAt("first.pack", false));
  folder.write("res/song.mp3", "remix");
  ASSERT_TRUE(FilePackSaver::save("second.pack", Names{"res/song.mp3", "res/empty.js"}));
  // The pack still gives the old text, though the file on disk has changed.
  EXPECT_EQ(load("res/song.mp3"), "0123456789");
  ASSERT_TRUE(FilePackLoader::loadPackAt("second.pack", false));

  EXPECT_THAT(packedNames(), ElementsAre("res/empty.js", "res/song.mp3", "res/text/en.strings"));
  EXPECT_EQ(load("res/song.mp3"), "remix");
  EXPECT_EQ(load("res/text/en.strings"), "secret words");
  EXPECT_EQ(load("res/empty.js"), "");
  EXPECT_EQ(load("res/other"), "(failed)");

  FilePackLoader::_loadMode = FilePackLoader::kScatterFirst;
  EXPECT_EQ(load("res/song.mp3"), "remix");
  FilePackLoader::_loadMode = FilePackLoader::kScatterOnly;
  EXPECT_FALSE(FilePackLoader::existFile("res/song.mp3"));
}

TEST_F(FilePackTest, TheLayoutIsExactAndARangeStaysInsideItsFile) {
  ASSERT_TRUE(FilePackSaver::save("a.pack", Names{"res/song.mp3"}));
  EXPECT_EQ(folder.read("a.pack"), HandMadePack().bytes());

  const FilePack pack{.path = "a.pack"};
  // The record covers 8 of the 10 content bytes, so the last two stand for a neighbour's.
  const FilePackRecord record{.offset = 93, .size = 8};
  std::string bytes(5, '.');
  int64_t length = 0;
  EXPECT_FALSE(FilePackReaderV1().readBytes(pack, record, 8, 1, bytes.data(), length));
  // Asks for 5 bytes from position 5, where 3 are left. It succeeds with those 3 and leaves the
  // rest of the buffer alone.
  EXPECT_TRUE(FilePackReaderV1().readBytes(pack, record, 5, 5, bytes.data(), length));
  EXPECT_EQ(bytes, "567..");
  EXPECT_EQ(length, 3);
}

TEST_F(FilePackTest, ADamagedPackRegistersNothing) {
  const std::string whole = HandMadePack().bytes();
  std::vector<std::string> damaged;
  for (size_t length = 0; length < whole.size(); ++length) damaged.push_back(whole.substr(0, length));
  // Each entry changes one field of a valid pack of 103 bytes. Offset 94 or size 11 would end at
  // 104, offset 92 begins inside the headers, a name of 64 bytes has no terminator, and the
  // largest values would overflow if offset and size were simply added.
  const HandMadePack lies[] = {{.headerSize = -1},
                               {.headerSize = 8},
                               {.headerSize = INT32_MAX},
                               {.version = 1},
                               {.version = -1},
                               {.count = 2},
                               {.count = -1},
                               {.name = std::string(64, 'x')},
                               {.offset = 92},
                               {.offset = 94},
                               {.offset = INT64_MAX},
                               {.size = -1},
                               {.size = 11},
                               {.size = INT64_MAX}};
  for (const HandMadePack& lie : lies) damaged.push_back(lie.bytes());

  for (size_t index = 0; index < damaged.size(); ++index) {
    EXPECT_FALSE(FilePackLoader::loadPackAt(folder.write("bad.pack", damaged[index]), false)) << index;
  }
  EXPECT_THAT(packedNames(), IsEmpty());
}

TEST_F(FilePackTest, ALongNameAnUnknownVersionOrAnEmptyKeyFailsCleanly) {
  // 63 letters and a terminating zero fill the name's 64 bytes. The longer file exists too, so
  // only its name can make the save fail.
  const std::string longest(63, 'n');
  folder.write(longest, "fits");
  folder.write(longest + "n", "does not");
  ASSERT_TRUE(FilePackSaver::save("a.pack", Names{longest, "res/text/en.strings"}));
  EXPECT_FALSE(FilePackSaver::save("a.pack", Names{longest + "n"}));
  EXPECT_FALSE(FilePackSaver::save("a.pack", Names{"absent"}));

  for (std::string* key : {&FilePackConfig::_commonHeaderEncryptKey, &FilePackConfig::_fileHeaderEncrypytKey,
                           &FilePackConfig::_fileContentEncryptKey}) {
    const std::string kept = std::exchange(*key, "");
    EXPECT_FALSE(FilePackSaver::save("a.pack", "res")) << kept;
    // The result is not checked, since the headers may still be readable when only the content key
    // is gone. What counts is that the file's text is not.
    FilePackLoader::loadPackAt("a.pack", false);
    EXPECT_EQ(load("res/text/en.strings"), "(failed)") << kept;
    *key = kept;
  }
  FilePackConfig::_saverVersion = FilePackConfig::kNoVersion;
  EXPECT_FALSE(FilePackSaver::save("a.pack", "res"));
  EXPECT_EQ(load(longest), "fits");
}

TEST_F(FilePackTest, JavaFindsAPackedFileThroughTheExport) {
  ASSERT_TRUE(FilePackSaver::save("disk.pack", Names{"res/text/en.strings", "res/song.mp3"}));
  const test::JavaPart java({.package = test::writePackage({{"assets/a.pack", HandMadePack{.name = "b"}.bytes()}})});
  ASSERT_TRUE(FilePackLoader::loadPackAt(folder / "disk.pack", false));
  // True names an asset of the package, false a path on disk.
  ASSERT_TRUE(FilePackLoader::loadPackAt("a.pack", true));

  const auto readInJava = [](const char* name) {
    return jni::callStatic<std::string>("tav/test/PackProbe", "read", name);
  };
  EXPECT_EQ(readInJava("res/song.mp3"), "0123456789");
  // Java gets the bytes of a file from the pack on disk, but for the pack in the package it gets
  // the asset's name. C++ reads both.
  EXPECT_EQ(readInJava("b"), "(in the asset a.pack)");
  EXPECT_EQ(readInJava("c"), "(in no pack)");
  EXPECT_EQ(load("b"), "0123456789");
}

}  // namespace
}  // namespace tav
