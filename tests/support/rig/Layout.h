#pragma once

#include <string>
#include <vector>

#include "platform/engine/base/Geometry.h"
#include "platform/engine/scene/Node.h"

namespace test {

/// A window that the game must read well in. The design area is fitted into any window between borders, so windows
/// differ only in how finely text is set, and that moves every edge of its ink.
struct WindowSize {
  const char* name;
  engine::Size pixels;
};

/// The narrowest window that the desktop allows, the one that the game opens at, a tablet and laptop and monitor
/// screens whichever way up, and a 4K screen.
inline constexpr WindowSize kWindowShapes[] = {
    {"160 x 960", {160, 960}},     {"640 x 960", {640, 960}},   {"960 x 640", {960, 640}},
    {"768 x 1024", {768, 1024}},   {"1280 x 720", {1280, 720}}, {"1920 x 1080", {1920, 1080}},
    {"3840 x 2160", {3840, 2160}},
};

/// Everything that keeps a text on screen from being read, as the screen would be drawn now at `pixelsPerPoint`, one
/// fault to an entry. The texts are those of the question that the system asks, or of the topmost popup that is not
/// leaving, or of the whole screen when none is open; each is the rectangle of its ink as the label sets it, or the
/// cells of a character map. A text
///
/// - stays in the window, and whole within the box that it is set in and the scroll view that holds it, unless that
///   view scrolls freely, since a free view shows its lines coming and going;
/// - lies on the opaque part of its panel, the nearest picture among its ancestors;
/// - lies under no picture at all, whether a button, a badge or a panel, unless both are on their way, such as a
///   number that rises through the fish tank as a fish swims past;
/// - lies wholly on or wholly off each picture drawn between its panel, or the last picture beneath it that carries
///   all of it, and itself, so that no badge or button edge cuts through it and no caption spills off its button,
///   while a count on its own tag may sit on an icon's corner, and whatever moves past behind it, such as a fish in
///   its tank, is no part of its layout;
/// - keeps a word space beside it and a tenth of its size above and below clear of every other text, unless the two
///   are pieces of one line set end to end;
/// - is at least 8 points high;
/// - leaves no line of one or two characters of CJK text while its paragraph has more lines.
std::vector<std::string> layoutFaults(float pixelsPerPoint);

/// Everything that keeps `node` from being seen whole, as the screen would be drawn now at `pixelsPerPoint`, one fault
/// to an entry: each of its pictures, where it is solid, and each of its texts, all over its ink,
///
/// - stays in the window and uncut by the view that holds it, even one that scrolls freely;
/// - lies under no picture drawn after it that is not its own, unless that one is on its way, such as an arrow that
///   bobs over a button.
std::vector<std::string> hidingFaults(const engine::Node& node, float pixelsPerPoint);

}  // namespace test
