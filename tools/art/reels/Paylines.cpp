#include "tools/art/reels/Paylines.h"

#include "game/data/catalogue/Pictures.h"
#include "tools/art/paint/Board.h"
#include "tools/art/paint/Paint.h"

namespace art {
namespace {

using catalogue::Layout;
using catalogue::Payline;

/// How far short of the far side a line ends.
constexpr double kEndGap = 8;
/// Room that a line's centre keeps from the edge of its picture.
constexpr double kEdgeRoom = 2;
/// How far inside a row a line must run to be seen to cross it.
constexpr double kRowRoom = 8;

/// Neighbouring numbers are a golden angle apart in hue, so they never look alike.
Color colorOf(int payline) {
  return Color::fromHsv(std::fmod(48 + payline * 137.5, 360), payline % 3 == 2 ? 0.62 : 0.85, 1);
}

/// How far above its badge the line would like to cross each reel. It keeps the badge's distance from the middle
/// of its row, which spreads the lines that share a row.
std::vector<double> wantedRises(const Layout& layout, const Payline& line) {
  const double cell = cellOf(layout).h;
  const auto middleOf = [&](int reel) { return kBoard.y + (line.rows[reel] + 0.5) * cell - line.badge.y; };
  const int nearest = line.badgeSide == catalogue::Side::kLeft ? 0 : layout.reels - 1;
  const double shift = std::clamp(-middleOf(nearest), -0.3 * cell, 0.3 * cell);
  std::vector<double> rises;
  for (int reel = 0; reel < layout.reels; ++reel) rises.push_back(middleOf(reel) + shift);
  return rises;
}

/// The anchor fixes which share of the picture lies above the badge and which below. The picture is made high enough
/// for the wanted course, except that a thin share is only made to reach its row: more would cost a huge picture.
double pictureHeight(const Layout& layout, const Payline& line) {
  constexpr double kThinShare = 0.25;
  const double cell = cellOf(layout).h;
  const std::vector<double> rises = wantedRises(layout, line);
  double height = 4 * kEdgeRoom;
  for (int reel = 0; reel < layout.reels; ++reel) {
    const bool above = rises[reel] > 0;
    const double share = above ? 1 - line.anchor.y : line.anchor.y;
    const double rowBottom = kBoard.y + line.rows[reel] * cell - line.badge.y;
    const double toRow = above ? rowBottom : -(rowBottom + cell);
    const double reach = kEdgeRoom + (share < kThinShare ? toRow + kRowRoom : std::abs(rises[reel]));
    if (share > 0) {
      height = std::max(height, reach / share);
    } else if (toRow + kEdgeRoom > 0) {
      throw std::runtime_error("the anchor of the payline at y " + std::to_string(line.badge.y) +
                               " keeps it out of its row");
    }
  }
  return std::ceil(height);
}

void paintLine(Canvas& canvas, const Layout& layout, const Payline& line, Color color) {
  const Rect box = canvas.bounds();
  const Point badge = box.at(line.anchor.x, 1 - line.anchor.y);
  const auto place = [&](double x, double rise) {
    return Point{badge.x + x - line.badge.x, std::clamp(badge.y - rise, kEdgeRoom, box.h - kEdgeRoom)};
  };
  const double cell = cellOf(layout).w;
  const std::vector<double> rises = wantedRises(layout, line);
  std::vector<Point> course;
  for (int reel = 0; reel < layout.reels; ++reel) course.push_back(place(kBoard.x + (reel + 0.5) * cell, rises[reel]));
  if (line.badgeSide == catalogue::Side::kRight) std::ranges::reverse(course);
  const Point end{line.badgeSide == catalogue::Side::kLeft ? box.w - kEndGap : kEndGap, course.back().y};
  course.insert(course.begin(), place(line.badge.x, 0));
  course.push_back(end);

  const Path path = polyline(course);
  // A new scene shows every line at once, so the more there are the thinner. A soft edge keeps a lone line apart from
  // the symbols that it crosses, and neither hides them.
  const double width = 2.8 / std::pow(layout.paylines.size(), 0.25);
  canvas.stroke(path, color.darker(0.8).alpha(0.45), width + 1.6);
  canvas.stroke(path, color.alpha(0.85), width);
  canvas.stroke(path, color.lighter(0.6), width * 0.35);
}

void paintFrame(Canvas& canvas, Color color) {
  const Path frame = rounded(canvas.bounds().inset(2.6), 7);
  canvas.innerShadow(frame, color, 6, {});
  canvas.stroke(frame, color.darker(0.6), 4.8);
  canvas.stroke(frame, color, 3.4);
  canvas.stroke(frame, color.lighter(0.8), 1);
}

/// The badge fills the part of its picture nearest the screen's edge, from which it reaches `kBadgeReach` over the
/// board; the rest of the picture, towards the reels, is left clear.
void paintBadge(Canvas& canvas, int number, Color color, catalogue::Side side) {
  const Rect whole = canvas.bounds();
  const double width = std::min(whole.w, kBoard.x + kBadgeReach);
  const Rect box = Rect{side == catalogue::Side::kLeft ? 0 : whole.w - width, 0, width, whole.h}.inset(0.4, 0.5);
  canvas.outlined(rounded(box, box.h * 0.3), vertical({color.lighter(0.75), color.lighter(0.25)}), color.darker(0.65),
                  0.5);
  letter(canvas, std::to_string(number), box.inset(0.5, box.h * 0.14), plainStyle(color.darker(0.85)));
}

/// Badge pictures fill the strip between the screen's edge and their position, and the closest two just touch.
Size badgeSize(const Layout& layout) {
  Size size{HUGE_VAL, HUGE_VAL};
  for (const Payline& line : layout.paylines) {
    size.w = std::min<double>(size.w, line.badge.x);
    for (const Payline& other : layout.paylines) {
      if (&other == &line || other.badgeSide != line.badgeSide) continue;
      size.h = std::min<double>(size.h, std::abs(other.badge.y - line.badge.y));
    }
  }
  return size;
}

}  // namespace

void addPaylines(Album& album, const Layout& layout) {
  const Size badge = badgeSize(layout);
  const double width = kBoard.w + 2 * (kBoard.x - badge.w);
  for (int index = 0; index < std::ssize(layout.paylines); ++index) {
    const Payline line = layout.paylines[index];
    const Color color = colorOf(index);
    const std::string file = catalogue::paylineFile(index);
    // The scene enlarges a line by the content scale, so it has one pixel to a point.
    album.picture(
        catalogue::lineRoot(layout.name) + file, {width, pictureHeight(layout, line)},
        [=](Canvas& canvas) { paintLine(canvas, layout, line, color); }, 1);
    album.picture(catalogue::frameRoot(layout.name) + file, cellOf(layout),
                  [=](Canvas& canvas) { paintFrame(canvas, color); });
    album.picture(catalogue::numberRoot(layout.name) + file, badge,
                  [=](Canvas& canvas) { paintBadge(canvas, index + 1, color, line.badgeSide); });
  }
}

}  // namespace art
