#include "tests/support/VirtualDisplay.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "tests/support/Eventually.h"

namespace test {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
constexpr int kBytesPerPixel = 4;

}  // namespace

VirtualDisplay::VirtualDisplay() {
  // The server picks a free display, and writes its number when it is ready.
  const int numberFile = open(_folder.write("number", "").c_str(), O_WRONLY);
  const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
  _server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(numberFile), "-screen", "0", screen,
                                           "-fbdir", _folder.path(), "-nolisten", "tcp", "-noreset", "-nocursor"});
  close(numberFile);
  if (!eventually([this] { return _folder.read("number").ends_with('\n'); })) throw std::runtime_error("no Xvfb");

  setenv("DISPLAY", (":" + std::to_string(std::stoi(_folder.read("number")))).c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
}

void VirtualDisplay::drive(const std::string& commands) const {
  // The only window is found by having a class, as xdotool cannot read its title in every locale.
  std::istringstream words("timeout 30 xdotool search --sync --classname . " + commands);
  const std::vector<std::string> command(std::istream_iterator<std::string>(words), {});
  EXPECT_EQ(ChildProcess(command).wait(), 0) << commands;
}

engine::Color VirtualDisplay::at(int x, int y) const {
  // The pixels are the last thing in the server's dump of its screen.
  std::ifstream dump(_folder / "Xvfb_screen0", std::ios::binary);
  dump.seekg(((y - kHeight) * kWidth + x) * std::streamoff{kBytesPerPixel}, std::ios::end);
  engine::Color color;
  for (uint8_t* channel : {&color.b, &color.g, &color.r}) *channel = static_cast<uint8_t>(dump.get());
  return color;
}

}  // namespace test
