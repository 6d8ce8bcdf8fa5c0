/*
 * Runs the resource updater against a local HTTP server and a packaged resource map, and checks
 * its events, requests and installed files. A check fetches a meta list, downloads the files it
 * names that are not yet there, and only then installs the list, so until the end reads give the
 * old resources. Events are gathered as texts while the test pumps. The updater keeps its state
 * across the updates of a test, and downloads lie in the cache folder.
 */
#include <gmock/gmock.h>

#include "core/app/CoreInit.h"
#include "core/codec/Crypt.h"
#include "core/net/HttpMan.h"
#include "core/res/ResUpdateMan.h"
#include "core/util/CommonUtils.h"
#include "platform/engine/resource/FileUtils.h"
#include "tests/support/EarlierRun.h"
#include "tests/support/HttpServer.h"
#include "tests/support/JavaPart.h"
#include "tests/support/Package.h"
#include "tests/support/Pump.h"

namespace tav {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Texts = std::vector<std::string>;

std::string encoded(std::string text) {
  FileMap::encode(text);
  return text;
}

std::string read(const std::string& name) { return engine::FileUtils::getInstance()->getStringFromFile(name); }

std::string cachePath(const std::string& name) { return test::dataDirectory() / "external/cache" / name; }

bool isCached(const std::string& name) { return CommonUtils::isFileExist(cachePath(name)); }

/// One start of an app whose packaged map, "V1", holds the resources a and b, beside a resource server.
class App {
 public:
  App() {
    // Runs after the members are made, so the packaged map is already in place.
    TAVCoreInit();
    const auto listen = [this](const char* type, const std::function<std::string(WEvent*)>& describe) {
      updater().addEventListener(type, this, [this, describe](WEvent* event) { _heard.push_back(describe(event)); });
    };
    const auto withPath = [](const std::string& word) {
      return [word](WEvent* event) { return word + static_cast<ResUpdateFileEvent*>(event)->path; };
    };
    listen(kEventTypeResUpdateCheckStart, [](WEvent*) { return "check"; });
    listen(kEventTypeResUpdateStart, [](WEvent*) { return "start"; });
    listen(kEventTypeResUpdateFileStart, withPath("try "));
    listen(kEventTypeResUpdateFileComplete, withPath("got "));
    listen(kEventTypeResUpdateFileFailed, withPath("lost "));
    listen(kEventTypeResUpdateFailed, [](WEvent*) { return "failed"; });
    listen(kEventTypeResUpdateComplete,
           [](WEvent* event) { return static_cast<ResUpdateCompleteEvent*>(event)->updated ? "updated" : "no news"; });
    // With no server known, the updater refuses to start.
    EXPECT_FALSE(updater().checkUpdate("m", "V0"));
    updater().addResServer(server.url());
  }

  static ResUpdateMan& updater() { return *ResUpdateMan::getInstance(); }

  /// Publishes a meta list, updates to it, and returns the events.
  Texts updateTo(const std::string& digest, const std::string& list) {
    server.serve("/m/" + digest, {.body = encoded(list)});
    return check("m", digest);
  }

  Texts check(const std::string& directory, const std::string& digest) {
    EXPECT_TRUE(updater().checkUpdate(directory, digest));
    test::pumpUntilHttpIsIdle();
    // Hands over the events and empties the list, so that the next check returns only its own.
    return std::exchange(_heard, {});
  }

  Texts requestedPaths() const {
    Texts paths;
    for (const test::HttpRequest& request : server.requests()) paths.push_back(request.path);
    return paths;
  }

  test::HttpServer server;

 private:
  // The first file names the list in use, MapRes/m/V1. A line such as "a 1 A1 5 0 0" places
  // resource a at MapRes/1/A1 with a size of 5.
  test::JavaPart _java{{.package = test::writePackage({
                            {std::string("assets/MapRes/") + kFileMapMetaMD5FileRelPath, encoded("m V1\n")},
                            {"assets/MapRes/m/V1", encoded("a 1 A1 5 0 0\nb 1 B1 5 0 0\n")},
                            {"assets/MapRes/1/A1", "old a"},
                            {"assets/MapRes/1/B1", "old b"},
                        })}};
  Texts _heard;
};

TEST(ResUpdateTest, FetchesWhatHasChangedOnceAndInstallsTheList) {
  App app;
  EXPECT_THAT(app.check("m", "V1"), ElementsAre("check", "no news"));

  int64_t sizeAtTheEnd = 0;
  // Reads the sizes during the event, because the downloaded size is back to 0 afterwards.
  const Subscription watch = App::updater().subscribe(kEventTypeResUpdateComplete, [&](WEvent*) {
    sizeAtTheEnd = App::updater().getDownloadedSize();
    EXPECT_EQ(App::updater().getToDownloadSize(), sizeAtTheEnd);
  });
  std::string enciphered = "new b";
  Crypt::encrypt(enciphered, kFileMapCryptKey, kFileMapCryptOffset, kFileMapCryptMask);
  app.server.serve("/012/B2", {.body = enciphered});
  // The place decides: a stays at 1/A1 and is not fetched, though its size now reads 99. b and
  // alias share one file, which is fetched once. The 1 after b's size marks it as enciphered.
  EXPECT_THAT(app.updateTo("V2", "a 1 A1 99 0 0\nb 012 B2 5 1 0\nalias 012 B2 5 1 0\n"),
              ElementsAre("check", "start", "try b", "got b", "updated"));

  EXPECT_THAT(app.requestedPaths(), ElementsAre("/m/V2", "/012/B2"));
  EXPECT_THAT((Texts{read("a"), read("b"), read("alias")}), ElementsAre("old a", "new b", "new b"));
  EXPECT_EQ(App::updater().getResVersion(), "V2");
  EXPECT_EQ(sizeAtTheEnd, 5);
  EXPECT_EQ(App::updater().getDownloadedSize(), 0);
  EXPECT_EQ(App::updater().getDownloadedFileNum(), 1);
}

TEST(ResUpdateTest, AnInterruptedUpdateResumesAtTheNextStart) {
  const std::string list = "a 2 A2 5 0 0\nb 2 B2 5 0 0\n";
  test::earlierRun([&] {
    App app;
    app.server.serve("/2/A2", {.body = "new a"});
    Signal gotA(false);
    const Subscription watch =
        App::updater().subscribe(kEventTypeResUpdateFileComplete, [&](WEvent*) { gotA.broadcast(); });
    // Holds back the failure of b until a is complete, so that the run ends with one file done and
    // one lost.
    app.server.serve("/2/B2", [&](const test::HttpRequest&) {
      gotA.wait(0);
      return test::HttpAnswer{.status = 503};
    });
    // Both files may be under way at the same time, so their events can mix. b is tried three
    // times before it is lost.
    EXPECT_THAT(app.updateTo("V2", list), UnorderedElementsAre("check", "start", "try a", "got a", "try b", "try b",
                                                               "try b", "lost b", "failed"));
  });

  App app;
  // The new a has been downloaded, but the list that names it was not installed.
  EXPECT_EQ(read("a"), "old a");
  EXPECT_TRUE(isCached("update.db"));
  app.server.serve("/2/B2", {.body = "new b"});
  // This server does not offer A2, so the update succeeds only because the earlier download is
  // reused.
  EXPECT_THAT(app.updateTo("V2", list), ElementsAre("check", "start", "try b", "got b", "updated"));
  EXPECT_THAT((Texts{read("a"), read("b")}), ElementsAre("new a", "new b"));
  EXPECT_FALSE(isCached("update.db"));
}

TEST(ResUpdateTest, WithNothingLeftToDownloadTheListIsStillInstalled) {
  App app;
  app.server.serve("/2/A2", {.body = "new a"});
  app.server.serve("/2/B2", {.body = "new b"});
  const std::string list = "a 2 A2 5 0 0\nb 2 B2 5 0 0\nalias 2 A2 5 0 0\n";
  // A folder in the meta list's place lets every download succeed and the installation fail.
  CommonUtils::mkdir(cachePath("MapRes/m/V2/"));
  EXPECT_EQ(app.updateTo("V2", list).back(), "failed");
  EXPECT_EQ(read("a"), "old a");
  std::filesystem::remove(cachePath("MapRes/m/V2"));
  // There is no "start" this time, as both files are already there and only the list has to be
  // installed.
  EXPECT_THAT(app.updateTo("V2", list), ElementsAre("check", "updated"));
  EXPECT_EQ(read("b"), "new b");

  // The file is at hand, so nothing is fetched. The list is installed all the same, and B2, which
  // it does not name, is removed.
  EXPECT_THAT(app.updateTo("V3", "alias 2 A2 5 0 0\n"), ElementsAre("check", "no news"));
  EXPECT_EQ(App::updater().getResVersion(), "V3");
  EXPECT_EQ(read("alias"), "new a");
  EXPECT_FALSE(isCached("MapRes/2/B2"));
}

TEST(ResUpdateTest, NeverHasMoreThanFourFilesInFlight) {
  App app;
  std::string list;
  for (char name = 'a'; name < 'k'; ++name) {
    list += std::string{name} + " 3 " + name + " 1 0 0\n";
    app.server.serve(std::string("/3/") + name, {.body = {name}});
  }
  int inFlight = 0;
  // The count falls on the complete event alone, which is enough because every file here is
  // served.
  const Subscription starts =
      App::updater().subscribe(kEventTypeResUpdateFileStart, [&](WEvent*) { EXPECT_LE(++inFlight, 4); });
  const Subscription ends = App::updater().subscribe(kEventTypeResUpdateFileComplete, [&](WEvent*) { --inFlight; });
  // With workers to spare, only the updater keeps the number down.
  HttpMan::getInstance()->init({{HttpMan::kDownloadPriority, 6}});

  EXPECT_EQ(app.updateTo("V2", list).back(), "updated");
  EXPECT_EQ(App::updater().getToDownloadFileNum(), 10);
  EXPECT_EQ(read("j"), "j");
}

TEST(ResUpdateTest, AListenerMayCheckAgainFromTheFailedEvent) {
  App app;
  Subscription retry;
  retry = App::updater().subscribe(kEventTypeResUpdateFailed, [&](WEvent*) {
    // Ends the subscription first, so that a second failure cannot start a third check.
    retry.reset();
    app.server.serve("/2/A2", {.body = "new a"});
    // Starts while the first check is still being pumped, so updateTo below returns the events of
    // both.
    App::updater().checkUpdate("m", "V2");
  });
  EXPECT_EQ(app.updateTo("V2", "a 2 A2 5 0 0\n").back(), "updated");
  EXPECT_EQ(read("a"), "new a");
}

TEST(ResUpdateTest, AListThatIsAbsentBrokenOrNamesAForbiddenPlaceChangesNothing) {
  App app;
  const auto fails = ElementsAre("check", "failed");
  // The first would be written where the digest file is, which then names it as the list at the next start.
  const std::string digestFile = kFileMapMetaMD5FileRelPath;
  const size_t slash = digestFile.find('/');
  // A valid list waits at this address, so only the refusal of the name keeps it from being
  // installed.
  app.server.serve("/" + digestFile, {.body = encoded("a 2 A2 1 0 0\nb 1 B1 5 0 0\n")});
  app.server.serve("/2/A2", {.body = "new a"});
  // The other places climb out of the folder, are absolute, or hold a space, which separates the
  // fields of the digest file.
  const std::pair<std::string, std::string> places[] = {{digestFile.substr(0, slash), digestFile.substr(slash + 1)},
                                                        {"..", "V2"},
                                                        {"/tmp", "V2"},
                                                        {"m", "../../V2"},
                                                        {"m m", "V2"}};
  for (const auto& [directory, digest] : places) {
    EXPECT_THAT(app.check(directory, digest), fails) << directory << "/" << digest;
  }
  EXPECT_THAT(app.requestedPaths(), IsEmpty());

  EXPECT_THAT(app.check("m", "V2"), fails);
  // An absent list is asked for three times, while the names above were refused before any
  // request.
  EXPECT_THAT(app.requestedPaths(), ElementsAre("/m/V2", "/m/V2", "/m/V2"));
  app.server.serve("/m/V2", {.body = "not encoded"});
  EXPECT_THAT(app.check("m", "V2"), fails);
  // These climb out by folder or by file, name an absolute folder, lack fields, or hold no entry
  // at all.
  for (const char* list : {"a ../.. game.data 1 0 0\n", "a 1 ../../../x 1 0 0\n", "a /etc x 1 0 0\n", "a\n", "\n"}) {
    EXPECT_THAT(app.updateTo("V2", list), fails) << list;
  }
  // Neither the digest file nor a list, the one in use or the new one, nor a folder of theirs is any resource's.
  const std::string digestPlace = std::string(digestFile).replace(slash, 1, " ");
  // "./m V1" is the list in use under another spelling, and the last one would use the digest file
  // as a folder. The entry for b names an ordinary place, but the list is refused as a whole.
  for (const std::string& place : {digestPlace, "./m V1"s, "m V2"s, digestFile + " x"}) {
    EXPECT_THAT(app.updateTo("V2", "a " + place + " 1 0 0\nb 2 B2 1 0 0\n"), fails) << place;
  }

  EXPECT_THAT(app.requestedPaths(), testing::Each("/m/V2"));
  EXPECT_EQ(CommonUtils::getDirSize(cachePath("")), 0);
  EXPECT_EQ(read("a"), "old a");
}

TEST(FileMapTest, AMetaListEndsAtAnEmptyLineAndALineAtItsFirstBadField) {
  FileMap::Files files;
  // The second line for a overwrites 1, A and 10, then stops at x, so 2 and 1 stay from the first
  // line. The line for b comes after the empty line and is not read.
  ASSERT_TRUE(FileMap::parseMetaFile(encoded("a 1 A 10 2 1\na\t2 B 20 x 0\n\nb 1 C 1 0 0\n"), files));
  ASSERT_EQ(files.size(), 1U);
  EXPECT_THAT(files["a"], testing::FieldsAre("2", "B", 20, 2, 1));
}

TEST(FileMapTest, AFailedReloadSwitchesMappingOff) {
  const App app;
  ASSERT_TRUE(FileMap::isInited());
  // The digest file in the cache goes before the packaged one, and this one names a list that does
  // not exist. The packaged map does not step in.
  CommonUtils::writeFile(cachePath(std::string("MapRes/") + kFileMapMetaMD5FileRelPath), encoded("m absent\n"));
  EXPECT_FALSE(FileMap::init());
  EXPECT_FALSE(FileMap::isInited());
  EXPECT_EQ(read("a"), "");
}

}  // namespace
}  // namespace tav
