/*
 * Checks the loaders, each of which fetches one URL and reports by events: plain content, a file
 * saved to disk, a decoded message or a picture in the scene. A test starts a loader, pumps the
 * main thread until HTTP is idle, and compares the events, the saved files or the node's children.
 * Loaders that delete themselves are watched through a shared token held by their listeners. The
 * picture tests add a headless backend and a cache folder on disk.
 */
#include <gmock/gmock.h>

#include "core/net/HttpMan.h"
#include "core/net/loader/ImageLoader.h"
#include "core/net/loader/ProtocolLoader.h"
#include "core/net/loader/ResLoader.h"
#include "core/util/CommonUtils.h"
#include "platform/desktop/Headless.h"
#include "platform/engine/backend/Backend.h"
#include "platform/engine/resource/TextureCache.h"
#include "tests/core/stream/Greeting.h"
#include "tests/support/HttpServer.h"
#include "tests/support/JavaPart.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Package.h"
#include "tests/support/Pump.h"
#include "tests/support/TempFolder.h"

namespace tav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Texts = std::vector<std::string>;

class LoaderTest : public testing::Test {
 protected:
  LoaderTest() {
    Thread::recordMainThreadId();
    HttpMan::getInstance()->init({{0, 1}, {1, 1}});
  }

  /// The listeners hold `token`, whose count therefore tells whether the loader still exists.
  void watch(URLLoader& loader) {
    for (const char* type :
         {kEventTypeLoadStart, kEventTypeLoadComplete, kEventTypeLoadFailed, kEventTypeResSaveFailed}) {
      loader.addEventListener(type, this, [this, held = token](WEvent* event) { _heard.push_back(event->type()); });
    }
  }

  // Waits for the requests to end before it empties the list, so each call returns the events
  // since the last one.
  Texts events() {
    test::pumpUntilHttpIsIdle();
    return std::exchange(_heard, {});
  }

  test::HttpServer server;
  test::TempFolder folder;
  std::shared_ptr<int> token = std::make_shared<int>();

 private:
  Texts _heard;
};

TEST_F(LoaderTest, AUrlLoaderFramesBothDirections) {
  // The mirror image of the loader below, which receives with "down" and sends with "up".
  const Framing farEnd{.receiveKey = "up", .sendKey = "down", .compress = true};
  server.serve("/twice", [&](const test::HttpRequest& request) {
    return test::HttpAnswer{.body = *farEnd.frame(farEnd.unframe(request.body) + " again", "server")};
  });
  server.serve("/plain", {.body = "not deflated"});
  // A download, unlike a message, may inflate to megabytes.
  const std::string large(3 * Framing::kMaxInflatedMessageSize, 'x');
  server.serve("/large", {.body = *farEnd.frame(large, "server")});
  URLLoader loader;
  loader.setCompress(true);
  loader.setEncryptKey("down", "up");
  watch(loader);

  loader.post(server.url("/twice"), "once", "tag", 60, 0);
  EXPECT_THAT(events(), ElementsAre(kEventTypeLoadStart, kEventTypeLoadComplete));
  EXPECT_EQ(loader.getContent(), "once again");
  EXPECT_EQ(loader.getIdentity(), "tag");
  // The body is what went over the wire, framed, and not the text "once".
  EXPECT_EQ(loader.getBody(), server.requests().back().body);

  loader.get(server.url("/plain"), "", 60, 0);
  // An answer that can't be unframed still completes, with empty content; a caller who needs to
  // know must look at the content. The identity reads back as the URL here.
  EXPECT_THAT(events(), ElementsAre(kEventTypeLoadStart, kEventTypeLoadComplete));
  EXPECT_EQ(loader.getContent(), "");
  EXPECT_EQ(loader.getIdentity(), server.url("/plain"));

  loader.get(server.url("/large"), "", 60, 0);
  EXPECT_THAT(events(), ElementsAre(kEventTypeLoadStart, kEventTypeLoadComplete));
  EXPECT_TRUE(loader.getContent() == large);

  const test::LogCapture log;
  // Empty text can't be deflated, so the post ends before a request exists and not even the start
  // event is heard.
  loader.post(server.url("/twice"), "", "", 60, 0);
  EXPECT_THAT(events(), IsEmpty());
  EXPECT_THAT(log.lines(), ElementsAre("error:URLLoader::post, compress failed, length=0"));
}

TEST_F(LoaderTest, AnAutoDeletingLoaderEndsAfterItsLastEvent) {
  server.serve("/here", test::HttpAnswer());
  for (const auto& [path, last] : {std::pair{"/here", kEventTypeLoadComplete}, {"/absent", kEventTypeLoadFailed}}) {
    auto loader = URLLoader::newInstance();
    watch(*loader);
    loader->setAutoDelete(true);
    // Ownership is given up here, and the loader deletes itself once its last event is out.
    // Keeping the pointer as well would delete it twice.
    loader.release()->get(server.url(path), "", 60, 0);
    EXPECT_THAT(events(), ElementsAre(kEventTypeLoadStart, last));
    // One is the fixture's own token. A higher count would mean that listeners, and so their
    // loader, are still alive.
    EXPECT_EQ(token.use_count(), 1);
  }
}

TEST_F(LoaderTest, AResLoaderCompletesOnlyOnceTheRawAnswerIsSaved) {
  server.serve("/file", {.body = "raw"});
  // The order matters: the first case creates the folder "new" and the file in it, and the second
  // then fails because it needs a folder where that file stands.
  const std::pair<std::string, const char*> cases[] = {{folder / "new/file", kEventTypeLoadComplete},
                                                       {folder / "new/file/below", kEventTypeResSaveFailed},
                                                       {"", kEventTypeResSaveFailed}};
  for (const auto& [path, last] : cases) {
    ResLoader loader(true, path);
    // A key is set, yet the file must hold the bytes as the server sent them; the check after the
    // loop would see deciphered ones.
    loader.setEncryptKey("key", "");
    watch(loader);
    // The loader lives on the stack and doesn't delete itself, so the pumping in events() has to
    // finish before it goes out of scope.
    loader.get(server.url("/file"), "", 60, 0);
    EXPECT_THAT(events(), ElementsAre(kEventTypeLoadStart, last));
  }
  EXPECT_EQ(folder.read("new/file"), "raw");
}

TEST_F(LoaderTest, AProtocolLoaderReportsTheAnswerOrItsAbsence) {
  const test::LogCapture quiet;
  server.serve("/echo", [](const test::HttpRequest& request) { return test::HttpAnswer{.body = request.body}; });
  server.serve("/garbage", {.body = "garbage"});
  const test::Greeting request("hello");
  Texts answers;
  // An echoed request, bytes that are no message, and a failed request all end in the same event.
  // The cast of a null message gives null again, which is recorded as "(none)".
  for (const char* path : {"/echo", "/garbage", "/absent"}) {
    auto loader = ProtocolLoader::newInstance();
    loader->coder = JsonProtocolCoder::getDefaultInstance();
    loader->addEventListener(kEventTypeProtocolLoaderComplete, this, [&, held = token](WEvent* event) {
      auto* answer = dynamic_cast<test::Greeting*>(static_cast<ProtocolLoaderCompleteEvent*>(event)->protocol);
      answers.push_back(answer != nullptr ? answer->text : "(none)");
    });
    loader->setAutoDelete(true);
    loader.release()->post(server.url(path), &request, 60);
    test::pumpUntilHttpIsIdle();
  }
  EXPECT_THAT(answers, ElementsAre("hello", "(none)", "(none)"));
  EXPECT_EQ(token.use_count(), 1);
}

class ImageLoaderTest : public LoaderTest {
 protected:
  ImageLoaderTest() {
    // Must come before the picture is saved, as that goes through the backend's image functions.
    desktop::installHeadlessBackend();
    // 8 by 4 pixels, hence the 32 colours; the scales expected below follow from this size.
    const engine::Image picture{8, 4, std::vector<engine::Color>(32, engine::Color{255, 0, 0})};
    engine::backend().images->save(picture, folder / "pic.png", false);
    server.serve("/a/pic.png", {.body = folder.read("pic.png")});
  }

  engine::Ref<ImageLoader> load(const std::string& path, engine::Ref<engine::Node> failure, engine::Size size = {}) {
    auto image = ImageLoader::create(server.url(path), placeholder, true, std::move(failure), size);
    image->load();
    return image;
  }

  test::JavaPart java{{.package = test::writePackage({{"assets/unused", "x"}})}};
  engine::Ref<engine::Node> placeholder = engine::make<engine::Node>();
  engine::Ref<engine::Node> failureNode = engine::make<engine::Node>();
};

TEST_F(ImageLoaderTest, ShowsTheDownloadAndFromThenOnTheCachedFile) {
  // The wanted size is reached by scaling each axis on its own: 16 / 8 = 2 across and 2 / 4 = 0.5
  // down. Until the answer comes, the placeholder and the hidden failure node are both children.
  const auto first = load("/a/pic.png", failureNode, {16, 2});
  EXPECT_THAT(first->children(), ElementsAre(placeholder, failureNode));
  EXPECT_FALSE(failureNode->isVisible());
  test::pumpUntilHttpIsIdle();
  ASSERT_THAT(first->children(), SizeIs(1));
  EXPECT_EQ(first->children()[0]->scale(), engine::Vec2(2, 0.5));

  // Empties the memory cache, so that the second loader has to take the picture from the file on
  // disk.
  engine::TextureCache::getInstance()->clear();
  // The server has nothing at this path. The cached file is found by its last name, "pic.png", and
  // shown without any pumping; equal names from different folders therefore share one file.
  const auto second = load("/elsewhere/pic.png", nullptr);
  ASSERT_THAT(second->children(), SizeIs(1));
  EXPECT_EQ(second->children()[0]->contentSize().width, 8);
  EXPECT_EQ(second->children()[0]->scale(), engine::Vec2(1, 1));

  const std::string cached = test::dataDirectory() / "external/cache/__cache_images__/pic.png";
  const int64_t size = CommonUtils::getFileSize(cached);
  // The argument is the size at which the cache is emptied: one byte above the present size keeps
  // the file, the exact size removes it. The folder itself exists afterwards in any case.
  ImageLoader::clearLocalCache(size + 1);
  EXPECT_TRUE(CommonUtils::isFileExist(cached));
  ImageLoader::clearLocalCache(size);
  EXPECT_FALSE(CommonUtils::isFileExist(cached));
  EXPECT_TRUE(CommonUtils::isDirExist(ImageLoader::getLocalCacheRootDir()));
}

TEST_F(ImageLoaderTest, AFailureShowsTheFailureNodeOrElseKeepsThePlaceholder) {
  // Forty bytes arrive without an HTTP error but make no complete picture, so the failure comes
  // from decoding and not from the download.
  server.serve("/cut.png", {.body = folder.read("pic.png").substr(0, 40)});
  for (const char* path : {"/absent.png", "/cut.png", "/a/pic.png/.."}) {
    const auto image = load(path, failureNode);
    test::pumpUntilHttpIsIdle();
    EXPECT_THAT(image->children(), ElementsAre(failureNode)) << path;
    EXPECT_TRUE(failureNode->isVisible());
  }
  // Three loads but two requests: a URL whose last part is ".." gives no usable file name and
  // fails before anything is sent.
  EXPECT_THAT(server.requests(), SizeIs(2));

  const auto image = load("/absent.png", nullptr);
  test::pumpUntilHttpIsIdle();
  EXPECT_THAT(image->children(), ElementsAre(placeholder));
}

TEST_F(ImageLoaderTest, ALateAnswerDoesNotReachADestroyedNode) {
  // The returned reference is dropped at once, so the node is gone before its answer arrives. The
  // empty cache folder shows that the late answer wasn't saved either.
  load("/a/pic.png", failureNode);
  test::pumpUntilHttpIsIdle();
  EXPECT_EQ(CommonUtils::getDirSize(ImageLoader::getLocalCacheRootDir()), 0);
}

}  // namespace
}  // namespace tav
