/*
 * Starts the core as a program would and checks what is usable afterwards. The first test writes a
 * package whose file map leads resource names to stored files, then reads them back through the
 * shared file utilities. The others drive the shared director: one lets its update deliver an
 * event sent from a worker thread, the other sets its view's frame size and reads the design size
 * that the scene builder derives.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "core/app/CoreInit.h"
#include "core/codec/Crypt.h"
#include "core/event/WEventDispatcher.h"
#include "core/res/FileMap.h"
#include "core/res/TAVFileUtils.h"
#include "core/util/CommonUtils.h"
#include "platform/engine/app/Director.h"
#include "tests/support/JavaPart.h"
#include "tests/support/Package.h"

namespace tav {
namespace {

std::string encoded(std::string text) {
  FileMap::encode(text);
  return text;
}

std::string enciphered(std::string text) {
  Crypt::encrypt(text, kFileMapCryptKey, kFileMapCryptOffset, kFileMapCryptMask);
  return text;
}

// Touches no more than the first kFileMapMaxBitFlipNum bytes; the rest of a longer text stays
// plain. XOR with the same mask restores the text.
std::string masked(std::string text) {
  for (size_t index = 0; index < std::min<size_t>(text.size(), kFileMapMaxBitFlipNum); ++index) {
    text[index] = static_cast<char>(text[index] ^ kFileMapCryptMask);
  }
  return text;
}

std::string deflated(std::string text) {
  CommonUtils::compressData(text);
  return text;
}

std::string read(const std::string& name) { return engine::FileUtils::getInstance()->getStringFromFile(name); }

TEST(CoreInit, ResourcesAreReadFromThePackageThroughTheFileMap) {
  const std::string longText(300, 'm');
  // The first file leads to the map at 9/META. In a map row, "1 B" stands for the file 1/B; the
  // middle one of the last three numbers is 1 for enciphered and 2 for masked files, and the last
  // is 1 for a deflated one.
  const test::JavaPart java({.package = test::writePackage({
                                 {std::string("assets/MapRes/") + kFileMapMetaMD5FileRelPath, encoded("9 META\n")},
                                 {"assets/MapRes/9/META", encoded("ui/plain 1 A 0 0 0\n"
                                                                  "ui/secret 1 B 0 1 0\n"
                                                                  "ui/masked 2 C 0 2 0\n"
                                                                  "ui/resources-iphonehd/both 2 D 0 1 1\n")},
                                 {"assets/MapRes/1/A", "plain"},
                                 {"asvxiv/OvxLgw/1/U", enciphered("secret"), true},
                                 {"assets/MapRes/2/C", masked(longText)},
                                 {"assets/MapRes/2/D", enciphered(deflated("both"))},
                                 {"assets/ui/unlisted", "unlisted"},
                             })});
  TAVCoreInit();
  TAVSceneBuilderInit(true);

  // "unlisted" has no row in the map and is found under its own name in assets.
  for (const std::string name : {"plain", "secret", "both", "unlisted"}) EXPECT_EQ(read("ui/" + name), name);
  EXPECT_EQ(read("ui/masked"), longText);
  EXPECT_EQ(read("ui/absent"), "");

  const auto& files = dynamic_cast<TAVFileUtils&>(*engine::FileUtils::getInstance());
  size_t size = 0;
  EXPECT_TRUE(files.getFileData("ui/secret", size) && size == 6);
  // The size still holds 6 from the call before, so a failed read has to reset it.
  EXPECT_TRUE(!files.getFileData("ui/absent", size) && size == 0);

  // A file in the internal cache wins over the package, and one in the external cache wins over
  // both. Each is still deciphered as its map row says. Written in the other order, the external
  // file would hide the internal one.
  CommonUtils::writeFile(test::dataDirectory() / "cache/MapRes/1/B", enciphered("internal"));
  EXPECT_EQ(read("ui/secret"), "internal");
  CommonUtils::writeFile(test::dataDirectory() / "external/cache/MapRes/1/B", enciphered("external"));
  EXPECT_EQ(read("ui/secret"), "external");
}

TEST(CoreInit, FramesDeliverTheEventsOfOtherThreads) {
  const test::JavaPart java;
  TAVCoreInit();
  // By default this signal ends the process, so getting past this line shows that the
  // initialisation changed its handling.
  std::raise(SIGPIPE);

  WEventDispatcher dispatcher;
  std::thread::id deliveredOn;
  const Subscription listening =
      dispatcher.subscribe("ping", [&](WEvent*) { deliveredOn = std::this_thread::get_id(); });
  const std::jthread worker([&] { dispatcher.dispatchEvent("ping"); });
  while (deliveredOn == std::thread::id()) engine::Director::getInstance()->update(0);
  EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

TEST(CoreInit, TheDesignSizeFollowsTheWindowWithinLimits) {
  // The short side becomes 640 and the long side keeps the window's ratio between 852 and 1136.
  // For 720x1280 that is 640 * 1280 / 720 = 1137.8, cut to 1136; for 900x1000 it is 711.1, raised
  // to 852.
  const struct {
    engine::Size frame;
    bool portrait;
    engine::Size design;
  } cases[] = {{{720, 1280}, true, {640, 1136}},
               {{600, 800}, true, {640, 853.33}},
               {{900, 1000}, true, {640, 852}},
               {{1280, 720}, false, {1136, 640}}};
  engine::View& view = engine::Director::getInstance()->view();
  for (const auto& [frame, portrait, design] : cases) {
    view.frameSize = frame;
    TAVSceneBuilderInit(portrait);
    EXPECT_NEAR(view.designSize.width, design.width, 0.01) << frame.width;
    EXPECT_NEAR(view.designSize.height, design.height, 0.01) << frame.width;
  }
}

}  // namespace
}  // namespace tav
