/*
 * Runs the desktop program with a small game in a child process, and watches it from outside. The
 * parent moves, resizes and clicks the window on a virtual display and waits for pixels to change
 * colour. The child leaves a journal and a settings file in a shared folder, from which the parent
 * learns when it went to the background and how many frames it drew.
 */
#include <csignal>
#include <fstream>
#include <iomanip>

#include "platform/desktop/Run.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/app/UserSettings.h"
#include "platform/engine/backend/Backend.h"
#include "platform/engine/scene/ClippingNode.h"
#include "platform/engine/widget/Menu.h"
#include "tests/support/Canvas.h"
#include "tests/support/Eventually.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using namespace engine;
using namespace test;

constexpr float kFrameInterval = 0.05F;
// Differs from 0, the code after a signal, and from 1, the code of a failed start.
constexpr int kBackKeyExitCode = 3;

/// Counts how often it is drawn.
class Backdrop : public ColorLayer {
 public:
  Backdrop() : ColorLayer(kBlue) {}
  int frames = 0;

 protected:
  void draw(Renderer& renderer, const DrawState& state) override {
    ++frames;
    ColorLayer::draw(renderer, state);
  }
};

/// A blue scene with a diamond at (100, 800) that each tap turns from red to green or back. It writes a journal.
class SmallGame : public Application {
 public:
  explicit SmallGame(const std::string& journal) : _journal(journal) {}

  SurfaceFormat surfaceFormat() const override { return {}; }

  bool applicationDidFinishLaunching() override {
    ClippingNode* diamond = _backdrop->addChild(make<ClippingNode>(Rect{{-50, -50}, {100, 100}}));
    diamond->setPosition({100, 800});
    diamond->setRotation(45);
    // Larger than the clip of 100 x 100, so the clip alone gives the diamond its edges.
    Polygon* face = diamond->addChild(make<Polygon>(Rect{{-99, -99}, {198, 198}}));
    face->setColor(kRed);
    const auto toggle = [face] { face->setColor(face->color() == kRed ? kGreen : kRed); };
    diamond->addChild(make<Menu>(make<MenuItem>(toggle, Size(100, 100))));

    Director* director = Director::getInstance();
    director->replaceScene(make<Scene>(_backdrop));
    director->setFrameInterval(kFrameInterval);
    director->input().addKeyListener(0, [director](KeyCode) { director->end(kBackKeyExitCode); });
    return true;
  }

  void applicationDidEnterBackground() override {
    // Saves the count and starts it again at zero, so that the entry on return counts only the
    // frames drawn in the background.
    UserSettings::getInstance()->setInteger("frames", std::exchange(_backdrop->frames, 0));
    // Flushed at once because the parent reads the journal while the game is still running.
    _journal << "background;" << std::flush;
  }

  void applicationWillEnterForeground() override {
    _journal << "foreground after " << _backdrop->frames << " frames;" << std::flush;
  }

 private:
  std::ofstream _journal;
  Ref<Backdrop> _backdrop = make<Backdrop>();
};

class Launch : public testing::Test {
 protected:
  // Ends the calling process, so it is run only in a child. The game is not handed to run() and
  // has to exist before that call.
  int play(bool javaStarts = true) const {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend().settingsFile = folder / "settings.txt";
    const SmallGame game(folder / "journal");
    desktop::exitProcess(desktop::run([javaStarts] { return javaStarts; }));
  }

  std::string journal() const { return folder.read("journal"); }

  TempFolder folder;
};

TEST_F(Launch, SaysSoWhenThereIsNoDisplayNoGlOrNoJava) {
  // With these unset, no display of the host can be found. Each later case then gets one stage
  // further: a driver without OpenGL ES, then one with it, where only the Java part is missing.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(variable);
  EXPECT_EXIT(play(), testing::ExitedWithCode(1), "There is no display");
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  EXPECT_EXIT(play(), testing::ExitedWithCode(1), "needs OpenGL ES 2");
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  EXPECT_EXIT(play(false), testing::ExitedWithCode(1), "Java part did not start");
}

class Window : public Launch {
 protected:
  void SetUp() override {
    // Without a window manager, the window opens in the middle of the screen.
    ASSERT_TRUE(comesToShow(640, 512, kBlue));
    // With the window in the corner, the diamond's centre, 800 points up in a height of 960, is
    // 160 pixels from the top.
    display.drive("windowmove %1 0 0");
    ASSERT_TRUE(comesToShow(100, 160, kRed));
  }

  bool comesToShow(int x, int y, Color color) const {
    return eventually([&] { return display.at(x, y) == color; });
  }

  // The order matters: the display must exist before the child opens its window, and the clock
  // must start before the child does.
  VirtualDisplay display;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  ChildProcess game{[this] { return play(); }};
};

TEST_F(Window, DrawsResizesAndTakesClicksAndTheBackKey) {
  // This point is 50 right of the centre and 50 above it, inside the unturned square's reach but
  // cut off by the diamond.
  EXPECT_TRUE(comesToShow(150, 110, kBlue));
  // Only the left button may count; if the right one did too, the diamond would be red again.
  display.drive("mousemove 100 160 click 3 click 1");
  ASSERT_TRUE(comesToShow(100, 160, kGreen));

  display.drive("windowsize %1 1000 480");
  // At half size and behind a border of 340 pixels, the centre moves to (340 + 50, 160 / 2).
  ASSERT_TRUE(comesToShow(390, 80, kGreen));
  EXPECT_TRUE(comesToShow(339, 240, color::kBlack));
  EXPECT_TRUE(comesToShow(340, 240, kBlue));
  display.drive("mousemove 390 80 click 1");
  ASSERT_TRUE(comesToShow(390, 80, kRed));

  display.drive("windowfocus --sync %1 key --window 0 Escape");
  EXPECT_EQ(game.wait(), kBackKeyExitCode);
  EXPECT_EQ(journal(), "");
}

TEST_F(Window, DrawsNothingWhileMinimisedAndEndsThereOnASignal) {
  display.drive("windowunmap --sync %1");
  ASSERT_TRUE(eventually([this] { return journal() == "background;"; })) << journal();
  // The pause would have room for six frames, yet the journal must report none.
  display.drive("sleep 0.3 windowmap --sync %1");
  ASSERT_TRUE(eventually([this] { return journal() == "background;foreground after 0 frames;"; })) << journal();
  ASSERT_TRUE(comesToShow(100, 160, kRed));

  display.drive("windowunmap %1");
  ASSERT_TRUE(eventually([this] { return journal().ends_with("background;"); }));
  game.signal(SIGINT);
  EXPECT_EQ(game.wait(), 0);
  // The game was already in the background, so the signal adds no second entry for it.
  EXPECT_EQ(journal(), "background;foreground after 0 frames;background;");
}

TEST_F(Window, SleepsBetweenFramesAndSavesWhenTerminated) {
  display.drive("sleep 0.5");
  game.signal(SIGTERM);
  EXPECT_EQ(game.wait(), 0);
  EXPECT_EQ(journal(), "background;");

  std::string key;
  std::string frames;
  std::istringstream(folder.read("settings.txt")) >> std::quoted(key) >> std::quoted(frames);
  const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - start;
  // In two seconds at most 2 / 0.05 + 1 = 41 frames may be drawn; a loop that did not sleep would
  // draw far more.
  EXPECT_LE(std::stof(frames), elapsed.count() / kFrameInterval + 1);
}

}  // namespace
