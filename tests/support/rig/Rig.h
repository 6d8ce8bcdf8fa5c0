#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <span>

#include "core/util/ManualClock.h"
#include "platform/engine/backend/Image.h"
#include "platform/engine/scene/Scene.h"
#include "tests/support/JavaPart.h"
#include "tests/support/LogCapture.h"
#include "tests/support/rig/Screen.h"
#include "tests/support/rig/SoundRecord.h"

namespace test {

struct RigOptions {
  uint32_t seed = 1;
  /// Where the clocks start. The zone is UTC, and the default is noon on 15 January 2030.
  std::chrono::seconds wallTime{1'894'708'800};
  std::chrono::seconds upTime = std::chrono::hours(1);
  /// The device's locale.
  std::string locale = "en_US";
  /// Nothing listens on the default, so the game is offline.
  std::string gateAddress = "http://127.0.0.1:1";
  /// The app package; the built one when empty.
  std::filesystem::path package;
};

/// A fault of the layout that is known and being mended: every state whose name begins with `states` shows a fault
/// that contains `fault`.
struct AwaitingMend {
  const char* states;
  const char* fault;
};

/// The real library on the real JVM, with no window, a manual clock and a seed; one to a process.
/// The test fails when a picture, sheet, sound or text turns out to be missing. Positions are in design points.
///
///     test::Rig rig;
///     rig.launchGame();
///     rig.tapPicture("shop_btn");
///     rig.runUntil([&] { return rig.find<ShopPopup>(); });
///     rig.screenshot("shop");
///
/// For a restart, put the first start of the game into test::earlierRun.
class Rig : public Screen {
 public:
  static constexpr int kFramesPerSecond = 60;

  /// Prepares the device. Set up what a launch should find, then call launchGame() or openStage().
  explicit Rig(const RigOptions& options = {});
  ~Rig();

  /// Launches the application as its host would, and runs the first frame.
  void launchGame();
  /// Starts only the core library, at the game's resolution and with its texts, and shows an empty scene.
  engine::Scene* openStage();

  engine::Scene* scene() const;
  /// Puts a node on the running scene and runs a frame.
  template <class Type>
  Type* show(const engine::Ref<Type>& node, int z = 0) {
    scene()->addChild(node, z);
    step();
    return node.get();
  }

  /// After each frame, whatever HTTP and the Java part have to answer arrives, in no game time, so a run repeats.
  void step(int frames = 1);
  void run(double seconds);
  /// Runs until `isDone()` holds and returns the seconds it took. Ends the test when the limit passes first.
  template <class Condition>
  double runUntil(Condition isDone, double limitSeconds = 60) {
    return stepUntil([&] { return static_cast<bool>(isDone()); }, limitSeconds);
  }
  /// Moves the clocks on at once, as if the device had slept, and runs one frame.
  void skip(std::chrono::seconds time);
  /// Lets frames run on while a request is unanswered, for a server that is meant to stay silent.
  void setWaitsForHttp(bool waits) { _waitsForHttp = waits; }
  /// `watcher` is called before and after every frame, so it sees what a touch did apart from what the frame did.
  void setWatcher(std::function<void()> watcher) { _watcher = std::move(watcher); }
  int64_t frames() const { return _frames; }

  /// Touches take the real path, so whatever lies on top gets them. Each of the three runs one frame.
  void press(engine::Vec2 point);
  void moveTo(engine::Vec2 point);
  void release();

  void tap(engine::Vec2 point) { hold(point, 0); }
  void tap(const engine::Node* node) { hold(node, 0); }
  void tapPicture(std::string_view name, engine::Node* within = nullptr) { tap(picture(name, within)); }
  void tapText(std::string_view text, engine::Node* within = nullptr) { tap(label(text, within)); }
  void hold(engine::Vec2 point, double seconds);
  void hold(const engine::Node* node, double seconds);
  void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.25);
  void pressBack();

  /// In the background the clocks run on, but the game gets no frames.
  void enterBackground();
  void enterForeground();

  /// What keeps the texts on screen from being read (see Layout.h), in every window shape that it names; a fault seen
  /// in only some of them names those.
  std::vector<std::string> layoutFaults() const;
  /// Fails the test on each of them, naming the state, but for those that await their mend. Each of those must still
  /// be seen, so that a list of them shrinks with every mend until it is empty.
  void expectLegible(const std::string& state, std::span<const AwaitingMend> awaiting = {}) const;
  /// Fails the test on what keeps `node` from being seen whole (see Layout.h) in any of those window shapes.
  void expectWhole(const std::string& state, const engine::Node& node) const;

  /// The frame as OpenGL draws it, at two pixels to the game's design point.
  engine::Image drawFrame();
  /// Saves the frame as `name`.png in the folder that SLOTS_SCREENSHOTS names; does nothing when that is not set.
  /// The window is 640 x 960 pixels, or as SLOTS_SCREENSHOT_WINDOW gives it, such as "1280x720".
  /// A test that fails leaves one under its own name.
  void screenshot(const std::string& name);

  JavaPart& java() { return _java; }
  SoundRecord& sounds() { return *_sounds; }
  tav::ManualClock& clock() { return _clock; }
  /// Taking its lines also forgives what they report as missing.
  LogCapture& log() { return _log; }

 private:
  static std::vector<std::string> inEveryWindow(const std::function<std::vector<std::string>(float)>& faultsAt);
  double stepUntil(const std::function<bool()>& isDone, double limitSeconds);
  void awaitAnswers();
  void reportFailure();

  LogCapture _log;
  tav::ManualClock _clock;
  JavaPart _java;
  SoundRecord* _sounds = nullptr;
  std::function<void()> _watcher;
  engine::Vec2 _finger;
  int64_t _frames = 0;
  bool _waitsForHttp = true;
};

}  // namespace test
