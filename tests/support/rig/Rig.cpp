/*
 * Runs the game without a window inside a gtest process, on a clock, touches and platform replies
 * that the test controls. Everything moves through step(), which advances the clock, updates the
 * director and then waits for outstanding answers, frame by frame. The touch and key methods hand
 * their event to the director and then step, so a frame has run by the time they return. The
 * expect methods turn layout faults into test failures, and the destructor adds one for each
 * missing resource in the log before it decides whether to print the log's end and save a
 * screenshot.
 */
#include "tests/support/rig/Rig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>

#include "core/app/CoreInit.h"
#include "core/net/HttpMan.h"
#include "core/res/Localization.h"
#include "core/util/Random.h"
#include "platform/desktop/Headless.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/backend/Backend.h"
#include "platform/engine/resource/FileUtils.h"
#include "platform/engine/resource/Missing.h"
#include "tests/support/Pump.h"
#include "tests/support/rig/Layout.h"

namespace test {
namespace {

engine::Director& director() { return *engine::Director::getInstance(); }

// Throws where there would otherwise be a null dereference: launching and the moves to and from
// the background need an application that the test has already created.
engine::Application& application() {
  if (!engine::Application::getInstance()) throw std::logic_error("there is no application");
  return *engine::Application::getInstance();
}

// Rounds to the nearest frame, so a time under half a frame gives none and run() then does
// nothing.
int framesIn(double seconds) { return static_cast<int>(std::lround(seconds * Rig::kFramesPerSecond)); }

/// Exact at every whole second, which a sum of rounded frame times would not be.
tav::ManualClock::Duration timeOfFrame(int64_t frame) {
  // Multiplies before it divides: the frame whose number equals the frame rate falls on exactly
  // one second.
  return tav::ManualClock::Duration(std::chrono::seconds(frame)) / Rig::kFramesPerSecond;
}

// Names of parameterized tests contain slashes, which would act as folders in a path:
// "Sizes/Layout.Fits/0" becomes "Sizes-Layout.Fits-0". Outside a test the name is "failure".
std::string nameOfCurrentTest() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "failure";
  std::ranges::replace(name, '/', '-');
  return name;
}

}  // namespace

Rig::Rig(const RigOptions& options)
    : _clock(options.wallTime, options.upTime), _java({options.package, options.gateAddress}) {
  // Keeps local times the same on every machine; tzset() makes the C library take up the changed
  // variable.
  setenv("TZ", "UTC", 1);
  tzset();
  tav::Random::seed(options.seed);
  _java.setReply("Utils.getCurrentLanguage", options.locale);

  desktop::installHeadlessBackend();
  // The backend owns the recorder and _sounds only points at it, so the pointer holds for as long
  // as this audio stays in place. It goes in after the headless backend, whose audio it replaces.
  auto sounds = std::make_unique<SoundRecord>();
  _sounds = sounds.get();
  engine::backend().audio = std::move(sounds);
}

Rig::~Rig() {
  std::set<std::string> missing;
  for (const std::string& line : _log.lines()) {
    // The set lets a line that was logged many times fail the test once.
    if (line.starts_with(engine::kMissingResource) && missing.insert(line).second) ADD_FAILURE() << line;
  }
  // When an exception leaves the test body, the rig is destroyed before gtest records a failure,
  // so exceptions in flight are counted too.
  if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) reportFailure();
}

void Rig::launchGame() {
  if (!application().applicationDidFinishLaunching()) throw std::runtime_error("the game did not launch");
  step();
}

engine::Scene* Rig::openStage() {
  tav::TAVCoreInit();
  director().view().designSize = {320, 480};
  director().setContentScale(2);
  engine::FileUtils::getInstance()->setSearchPaths({"hd"});
  tav::Localization::getInstance()->init({"en", "zh-Hans"}, "en");
  tav::Localization::getInstance()->addDefaultLocalizedStringFile();

  director().replaceScene(engine::make<engine::Scene>());
  step();
  return scene();
}

engine::Scene* Rig::scene() const { return director().runningScene(); }

void Rig::step(int frames) {
  for (; frames > 0; --frames, ++_frames) {
    if (_watcher) _watcher();
    // The difference of two exact times, so that rounding never adds up however many frames run.
    _clock.advance(timeOfFrame(_frames + 1) - timeOfFrame(_frames));
    // A frame without animation still passes on the clock and in the count, but brings no update,
    // no waiting and no second call of the watcher.
    if (!director().isAnimating()) continue;
    director().update(1.0F / kFramesPerSecond);
    awaitAnswers();
    if (_watcher) _watcher();
  }
}

void Rig::run(double seconds) { step(framesIn(seconds)); }

// Asks before the first frame, so a condition that already holds returns 0, and asks once more
// after the last frame allowed before it throws.
double Rig::stepUntil(const std::function<bool()>& isDone, double limitSeconds) {
  int frames = 0;
  for (; !isDone(); ++frames) {
    if (frames >= framesIn(limitSeconds)) throw std::runtime_error("waited in vain; in view are:\n" + describe());
    step();
  }
  return static_cast<double>(frames) / kFramesPerSecond;
}

// The whole time passes in one jump, but the director sees a single frame of ordinary length, so
// timers that count frame time do not catch up.
void Rig::skip(std::chrono::seconds time) {
  _clock.advance(time);
  step();
}

// Answers are waited for within the frame that asked for them, which keeps a test's outcome from
// hanging on real time. HTTP requests are waited for only while _waitsForHttp is set.
void Rig::awaitAnswers() {
  pumpUntil([this] { return _java.isIdle() && (!_waitsForHttp || tav::HttpMan::getInstance()->isIdle()); });
}

void Rig::press(engine::Vec2 point) {
  // Remembered for release(), which takes no point of its own.
  _finger = point;
  director().input().touchBegan(point);
  step();
}

void Rig::moveTo(engine::Vec2 point) {
  _finger = point;
  director().input().touchMoved(point);
  step();
}

void Rig::release() {
  director().input().touchEnded(_finger);
  step();
}

void Rig::hold(engine::Vec2 point, double seconds) {
  press(point);
  run(seconds);
  release();
}

void Rig::hold(const engine::Node* node, double seconds) {
  if (!node) throw std::invalid_argument("there is no node to touch; in view are:\n" + describe());
  // Prefers a point where the node can be seen, and falls back on the middle of its bounds.
  hold(pointInView(node).value_or(boundsOf(node).center()), seconds);
}

void Rig::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
  // At least one move, so that the division below has a divisor and the finger reaches the end
  // point. With four frames it passes 0.25, 0.5, 0.75 and 1 of the way.
  const int frames = std::max(framesIn(seconds), 1);
  press(from);
  for (int frame = 1; frame <= frames; ++frame) {
    moveTo(lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  release();
}

void Rig::pressBack() {
  director().input().keyReleased(engine::KeyCode::kBack);
  step();
}

void Rig::enterBackground() {
  // Ends a touch still under way before the application is told; no frame is run here.
  director().input().touchCancelled();
  application().applicationDidEnterBackground();
}

void Rig::enterForeground() {
  application().applicationWillEnterForeground();
  step();
}

std::vector<std::string> Rig::layoutFaults() const { return inEveryWindow(test::layoutFaults); }

// Tries the same scene at the density of each window, changing only the frame size and putting it
// back afterwards. Equal fault texts are merged; one not found in all windows gets a suffix such
// as " in the window of 160 x 960, 640 x 960". The texts include rounded positions, so a fault
// that shifts by a point between windows is listed separately.
std::vector<std::string> Rig::inEveryWindow(const std::function<std::vector<std::string>(float)>& faultsAt) {
  engine::View& view = director().view();
  const engine::Size shown = view.frameSize;
  std::map<std::string, std::vector<std::string>> windowsOf;
  for (const WindowSize& window : kWindowShapes) {
    view.frameSize = window.pixels;
    for (const std::string& fault : faultsAt(view.pixelsPerPoint())) windowsOf[fault].emplace_back(window.name);
  }
  view.frameSize = shown;

  std::vector<std::string> faults;
  for (const auto& [fault, windows] : windowsOf) {
    if (windows.size() == std::size(kWindowShapes)) {
      faults.push_back(fault);
    } else {
      std::string where = " in the window of ";
      for (const std::string& window : windows) where += (&window == &windows.front() ? "" : ", ") + window;
      faults.push_back(fault + where);
    }
  }
  return faults;
}

void Rig::expectWhole(const std::string& state, const engine::Node& node) const {
  // Only texts are set anew for each window; pictures lie the same in all of them.
  const bool hasTexts = !findAll<engine::Label>(const_cast<engine::Node*>(&node)).empty();
  const std::vector<std::string> faults =
      hasTexts ? inEveryWindow([&](float density) { return hidingFaults(node, density); })
               : hidingFaults(node, director().view().pixelsPerPoint());
  for (const std::string& fault : faults) ADD_FAILURE() << state << ": " << fault;
}

void Rig::expectLegible(const std::string& state, std::span<const AwaitingMend> awaiting) const {
  std::vector<std::string> known;
  for (const auto& [states, fault] : awaiting) {
    // An entry applies to each state that begins with its text, so "shop" also covers "shop,
    // second page".
    if (state.starts_with(states)) known.emplace_back(fault);
  }
  std::set<std::string> excusing;
  for (const std::string& fault : layoutFaults()) {
    // Any part of the fault's text may match, and only the first matching entry is credited; a
    // later one needs a fault of its own to count as seen.
    const auto excuse =
        std::ranges::find_if(known, [&](const std::string& entry) { return fault.find(entry) != std::string::npos; });
    if (excuse == known.end()) {
      ADD_FAILURE() << state << ": " << fault;
    } else {
      excusing.insert(*excuse);
    }
  }
  // A known fault that has gone fails the test too, which forces its entry off the list.
  for (const std::string& entry : known) {
    if (!excusing.contains(entry)) ADD_FAILURE() << state << ": the known fault " << entry << " is no longer seen";
  }
}

engine::Image Rig::drawFrame() { return desktop::captureFrame(); }

void Rig::screenshot(const std::string& name) {
  // Without this variable, or with it empty, nothing is drawn or saved.
  const char* folder = std::getenv("SLOTS_SCREENSHOTS");
  if (!folder || !*folder) return;
  std::filesystem::create_directories(folder);
  const std::string path = std::filesystem::path(folder) / (name + ".png");
  engine::View& view = director().view();
  const engine::Size shown = view.frameSize;
  if (const char* window = std::getenv("SLOTS_SCREENSHOT_WINDOW")) {
    float width = 0;
    float height = 0;
    // Text such as "960x640" sets the size; anything that does not give two numbers of at least 1
    // leaves the current size.
    if (std::sscanf(window, "%fx%f", &width, &height) == 2 && width >= 1 && height >= 1)
      view.frameSize = {width, height};
  }
  EXPECT_TRUE(desktop::saveFrame(path)) << path;
  view.frameSize = shown;
}

void Rig::reportFailure() {
  constexpr size_t kLinesShown = 30;
  const std::vector<std::string> lines = _log.lines();
  std::cout << "The log ended with:\n";
  // last() must not be asked for more lines than there are, hence the minimum.
  for (const std::string& line : std::span(lines).last(std::min(lines.size(), kLinesShown))) {
    std::cout << "  " << line << '\n';
  }
  screenshot(nameOfCurrentTest());
}

}  // namespace test
