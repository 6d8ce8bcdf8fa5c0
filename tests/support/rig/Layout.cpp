#include "tests/support/rig/Layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

#include "core/ui/ModalLayer.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/backend/Backend.h"
#include "platform/engine/base/Utf8.h"
#include "platform/engine/resource/FileUtils.h"
#include "platform/engine/resource/TextureCache.h"
#include "platform/engine/scene/CharMapLabel.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/widget/MenuItem.h"
#include "platform/engine/widget/NineSliceSprite.h"
#include "platform/engine/widget/ScrollView.h"
#include "tests/support/rig/Screen.h"

namespace test {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

/// Enough to hide a text, or to carry one.
constexpr uint8_t kSolid = 128;
/// Ink fainter than this is the edge of a glyph's smoothing.
constexpr uint8_t kInk = 32;
/// Between the points at which a text is tried against what lies around it.
constexpr float kSampleStep = 0.5F;
constexpr int kMostSamplesAcross = 400;
/// Two texts keep these shares of the smaller one's size between them: a word space beside each other, less than
/// which reads as one word, and less above each other, where lines of one text are closer still.
constexpr float kClearanceAcross = 0.3F;
constexpr float kClearanceUp = 0.1F;
constexpr float kSmallestSize = 8;
/// Pieces of one line meet within this.
constexpr float kAbutting = 0.05F;

Rect boundsInWorld(const Node& node, Rect local) {
  auto points = engine::corners(local);
  for (Vec2& point : points) point = node.toWorld(point);
  const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
  return {{left.x, bottom.y}, {right.x - left.x, top.y - bottom.y}};
}

bool overlaps(const Rect& one, const Rect& other) {
  return one.left() < other.right() && other.left() < one.right() && one.bottom() < other.top() &&
         other.bottom() < one.top();
}

bool isAncestor(const Node* ancestor, const Node* node) {
  for (const Node* up = node->parent(); up; up = up->parent()) {
    if (up == ancestor) return true;
  }
  return false;
}

/// Whether the node, or one of its ancestors that does not hold `other` too, is moving or changing: a fish that swims
/// past behind a text, or a coin that falls, is no part of the text's layout.
bool isPassingBy(const Node* node, const Node* other) {
  for (const Node* up = node; up && !isAncestor(up, other); up = up->parent()) {
    if (up->hasActions()) return true;
  }
  return false;
}

std::string shortName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

/// The pixels of the file that a picture, or the sheet that it is a frame of, was read from; a picture drawn while
/// the game runs has none and counts as solid throughout.
const engine::Image* pixelsOf(const engine::SpriteFrame& frame) {
  static std::unordered_map<std::string, std::optional<engine::Image>> decoded;
  const std::string file = engine::TextureCache::getInstance()->nameOf(frame.texture.get());
  if (file.empty()) return nullptr;
  auto [entry, isNew] = decoded.try_emplace(file);
  if (isNew)
    entry->second = engine::backend().images->decode(engine::FileUtils::getInstance()->getStringFromFile(file));
  return entry->second ? &*entry->second : nullptr;
}

/// Anything that can hide a text or carry one.
struct Picture {
  const Node* node = nullptr;
  size_t order = 0;
  std::string name;
  Rect bounds;
  const engine::SpriteFrame* frame = nullptr;
  const engine::Image* pixels = nullptr;

  /// What a clipping node cuts away, such as a symbol that waits above the reels, hides nothing.
  bool isSolidAt(Vec2 world) const { return node->isReachable(world) && isOpaqueAt(world); }

  /// Whether the picture, as its file has it, covers that point, clipped or not.
  bool isOpaqueAt(Vec2 world) const {
    const Vec2 local = node->toLocal(world);
    const engine::Size size = node->contentSize();
    if (!(local.x >= 0 && local.x <= size.width && local.y >= 0 && local.y <= size.height)) return false;
    if (!pixels) return true;
    const Rect& area = frame->pixels;
    const int x =
        std::clamp(static_cast<int>(area.left() + local.x / size.width * area.size.width), 0, pixels->width - 1);
    const int y = std::clamp(static_cast<int>(area.bottom() + (1 - local.y / size.height) * area.size.height), 0,
                             pixels->height - 1);
    return pixels->at(x, y).a >= kSolid;
  }
};

std::optional<Picture> pictureOf(Node* node, size_t order) {
  if (Screen::isFadedOut(*node)) return std::nullopt;
  Picture picture{node, order};
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node); sprite && sprite->frame()) {
    picture.frame = sprite->frame();
    picture.pixels = pixelsOf(*picture.frame);
    picture.name = shortName(picture.frame->name);
  } else if (dynamic_cast<const engine::NineSliceSprite*>(node)) {
    picture.name = "a plate";
  } else {
    return std::nullopt;
  }
  for (const Node* up = node->parent(); up; up = up->parent()) {
    if (dynamic_cast<const engine::MenuItem*>(up)) {
      picture.name = "the button " + picture.name;
      break;
    }
  }
  picture.bounds = boundsInWorld(*node, {{}, node->contentSize()});
  return picture;
}

struct Text {
  Node* node = nullptr;
  size_t order = 0;
  std::string text;
  /// The ink's corners on screen, in order round it, and the upright box around them.
  std::array<Vec2, 4> corners;
  Rect ink;
  /// In the label's own space.
  Rect ownInk;
  /// On screen, and that of one point of the label's own space.
  float size = 0;
  float scale = 1;
  std::vector<Vec2> samples;
  const Picture* panel = nullptr;

  std::string quoted() const { return '"' + text + '"'; }

  /// The ink with room round it for a text of that size.
  std::array<Vec2, 4> widenedFor(float textSize) const {
    const Vec2 room = Vec2(kClearanceAcross, kClearanceUp) * (textSize / scale);
    std::array<Vec2, 4> widened =
        engine::corners({ownInk.origin - room, {ownInk.size.width + 2 * room.x, ownInk.size.height + 2 * room.y}});
    for (Vec2& corner : widened) corner = node->toWorld(corner);
    return widened;
  }
};

/// A line of one or two characters, in a CJK paragraph that wraps onto more lines, such as a question mark alone
/// with the word before it.
std::optional<std::u32string> loneLineOf(const engine::Label& label) {
  const auto isCjk = [](char32_t character) { return character >= 0x2E80 && character <= 0xFFEF; };
  const std::vector<engine::SetLine> lines = engine::backend().text->lines(label.block());
  for (size_t first = 0, last = 0; last < lines.size(); first = ++last) {
    while (!lines[last].endsParagraph && last + 1 < lines.size()) ++last;
    for (size_t index = first; index <= last && last > first; ++index) {
      const std::u32string& line = lines[index].characters;
      const auto shown = line.size() - std::ranges::count(line, U' ');
      if (shown > 0 && shown < 3 && std::ranges::any_of(line, isCjk)) return line;
    }
  }
  return std::nullopt;
}

/// The ink of a label as it is set at that density, in its own space; nothing when it has none.
std::optional<Rect> inkOf(const engine::Label& label, float pixelsPerPoint) {
  const engine::Size area = label.contentSize();
  const engine::Image image = engine::backend().text->render(label.block(), area, pixelsPerPoint);
  int left = image.width;
  int right = -1;
  int top = image.height;
  int bottom = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).a < kInk) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  const float point = 1 / pixelsPerPoint;
  return Rect{{left * point, area.height - (bottom + 1) * point},
              {(right + 1 - left) * point, (bottom + 1 - top) * point}};
}

/// The ink of the characters of a character map, in the label's own space; the whole cells when the picture has no
/// file of its own.
std::optional<Rect> inkOf(const engine::CharMapLabel& digits) {
  const engine::Image* image = pixelsOf(digits.picture());
  if (!image) return Rect{{}, digits.contentSize()};
  float left = HUGE_VALF;
  float right = -HUGE_VALF;
  float bottom = HUGE_VALF;
  float top = -HUGE_VALF;
  for (const auto& [pixels, area] : digits.pieces()) {
    const float across = area.size.width / pixels.size.width;
    const float down = area.size.height / pixels.size.height;
    const auto first = [](float edge) { return static_cast<int>(std::lround(edge)); };
    for (int y = first(pixels.bottom()); y < first(pixels.top()) && y < image->height; ++y) {
      for (int x = first(pixels.left()); x < first(pixels.right()) && x < image->width; ++x) {
        if (image->at(x, y).a < kInk) continue;
        const float column = static_cast<float>(x) - pixels.left();
        const float row = static_cast<float>(y) - pixels.bottom();
        left = std::min(left, area.left() + column * across);
        right = std::max(right, area.left() + (column + 1) * across);
        top = std::max(top, area.top() - row * down);
        bottom = std::min(bottom, area.top() - (row + 1) * down);
      }
    }
  }
  if (right < left) return std::nullopt;
  return Rect{{left, bottom}, {right - left, top - bottom}};
}

/// How tall one point of the node's own space is on screen.
float heightScale(const Node& node) { return (node.toWorld({0, 1}) - node.toWorld({0, 0})).length(); }

/// Points all over the ink, in its own space, carried to the screen.
std::vector<Vec2> samplesOf(const Node& node, Rect ink) {
  const auto across = [](float length) {
    return std::clamp(static_cast<int>(length / kSampleStep), 1, kMostSamplesAcross);
  };
  const int columns = across(ink.size.width);
  const int rows = across(ink.size.height);
  // Half a step in from the edges, which the smoothing of the glyphs and of the pictures blurs.
  const Rect inner{ink.origin + Vec2(kSampleStep / 2, kSampleStep / 2),
                   {std::max(ink.size.width - kSampleStep, 0.0F), std::max(ink.size.height - kSampleStep, 0.0F)}};
  std::vector<Vec2> samples;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      samples.push_back(node.toWorld(inner.at({static_cast<float>(column) / columns, static_cast<float>(row) / rows})));
    }
  }
  return samples;
}

/// The box that a label's text takes in its parent, for telling the pieces of one line apart from separate texts.
Rect placeInParent(const Node& node) {
  const engine::Size size = node.contentSize();
  const Vec2 scale = node.scale();
  const Vec2 corner =
      node.position() - Vec2(node.anchor().x * size.width * scale.x, node.anchor().y * size.height * scale.y);
  return {corner, {size.width * scale.x, size.height * scale.y}};
}

bool arePiecesOfOneLine(const Text& one, const Text& other) {
  if (one.node->parent() != other.node->parent() || one.node->position().y != other.node->position().y) return false;
  const Rect first = placeInParent(*one.node);
  const Rect second = placeInParent(*other.node);
  return std::abs(first.right() - second.left()) < kAbutting || std::abs(second.right() - first.left()) < kAbutting;
}

using Corners = std::array<Vec2, 4>;

/// Whether some line keeps the two apart; only the sides of each can be such lines.
bool areApart(const Corners& one, const Corners& other) {
  const auto spread = [](const Corners& corners, Vec2 axis) {
    std::pair<float, float> range{INFINITY, -INFINITY};
    for (const Vec2 corner : corners) {
      const float along = corner.x * axis.x + corner.y * axis.y;
      range = {std::min(range.first, along), std::max(range.second, along)};
    }
    return range;
  };
  for (const Corners* shape : {&one, &other}) {
    for (size_t side = 0; side < 2; ++side) {
      const Vec2 along = (*shape)[side + 1] - (*shape)[side];
      const Vec2 axis(-along.y, along.x);
      const auto [oneLow, oneHigh] = spread(one, axis);
      const auto [otherLow, otherHigh] = spread(other, axis);
      if (oneHigh <= otherLow || otherHigh <= oneLow) return true;
    }
  }
  return false;
}

float shareSolid(const Picture& picture, const std::vector<Vec2>& samples) {
  const auto solid = std::ranges::count_if(samples, [&](Vec2 point) { return picture.isSolidAt(point); });
  return static_cast<float>(solid) / static_cast<float>(samples.size());
}

/// The topmost popup that takes touches, or null. A question that the system asks stands over the whole scene and takes
/// every touch.
Node* topmostPopup(const std::vector<Node*>& drawn) {
  if (Node* overlay = engine::Director::getInstance()->overlay()) return overlay;
  for (auto node = drawn.rbegin(); node != drawn.rend(); ++node) {
    const auto* popup = dynamic_cast<const tav::ModalLayer*>(*node);
    if (!popup) continue;
    const bool live = std::ranges::any_of(
        popup->children(), [](const auto& child) { return child->isVisible() && child->isReachable({}); });
    if (live) return *node;
  }
  return nullptr;
}

class Check {
 public:
  explicit Check(float pixelsPerPoint) : _pixelsPerPoint(pixelsPerPoint) {}

  std::vector<std::string> run() {
    const std::vector<Node*> drawn = Screen::visibleNodes(nullptr);
    Node* root = topmostPopup(drawn);
    const auto start = root ? std::ranges::find(drawn, root) - drawn.begin() : 0;

    for (size_t order = start; order < drawn.size(); ++order) {
      if (std::optional<Picture> picture = pictureOf(drawn[order], order)) _pictures.push_back(std::move(*picture));
    }
    for (size_t order = start; order < drawn.size(); ++order) {
      Node* node = drawn[order];
      if (root && node != root && !isAncestor(root, node)) continue;
      gather(node, order);
    }
    for (Text& text : _texts) examine(text);
    for (size_t one = 0; one < _texts.size(); ++one) {
      for (size_t other = one + 1; other < _texts.size(); ++other) compare(_texts[one], _texts[other]);
    }
    return std::move(_faults);
  }

 private:
  void gather(Node* node, size_t order) {
    if (Screen::isFadedOut(*node)) return;
    Text text{node, order};
    std::optional<Rect> ink;
    bool cutByBox = false;
    if (const auto* label = dynamic_cast<const engine::Label*>(node); label && !label->text().empty()) {
      text.text = label->text();
      text.scale = heightScale(*node);
      text.size = label->fontSize() * text.scale;
      ink = inkOf(*label, _pixelsPerPoint);
      const engine::Size needed = label->textSize();
      const engine::Size box = label->contentSize();
      cutByBox = needed.width > box.width + 1 || needed.height > box.height + 1;
    } else if (const auto* digits = dynamic_cast<const engine::CharMapLabel*>(node);
               digits && !digits->text().empty()) {
      text.text = digits->text();
      text.scale = heightScale(*node);
      text.size = node->contentSize().height * text.scale;
      ink = inkOf(*digits);
    }
    if (!ink) return;
    text.ownInk = *ink;
    text.corners = engine::corners(*ink);
    for (Vec2& corner : text.corners) corner = node->toWorld(corner);
    text.ink = boundsInWorld(*node, *ink);
    text.samples = samplesOf(*node, *ink);
    if (!keepWhatIsShown(text)) return;
    if (cutByBox) fault(text, "is cut off by the box it is set in");
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
      if (const auto lone = loneLineOf(*label))
        fault(text, "leaves \"" + engine::utf8::encode(*lone) + "\" alone on a line");
    }
    for (const Node* up = node->parent(); up && !text.panel; up = up->parent()) {
      const auto found = std::ranges::find(_pictures, up, &Picture::node);
      if (found != _pictures.end()) text.panel = &*found;
    }
    _texts.push_back(std::move(text));
  }

  /// Drops the samples that a scroll view clips away; false when none is left.
  bool keepWhatIsShown(Text& text) {
    const bool clipped = std::erase_if(text.samples, [&](Vec2 point) { return !text.node->isReachable(point); }) > 0;
    if (text.samples.empty()) return false;
    if (clipped && !isInFreeScrollView(*text.node)) fault(text, "is cut off by the view that holds it");
    return true;
  }

  static bool isInFreeScrollView(const Node& node) {
    for (const Node* up = node.parent(); up; up = up->parent()) {
      if (dynamic_cast<const engine::ClippingNode*>(up)) return dynamic_cast<const engine::ScrollView*>(up) != nullptr;
    }
    return false;
  }

  void examine(const Text& text) {
    const engine::Size window = engine::winSize();
    const bool inWindow = std::ranges::all_of(text.samples, [&](Vec2 point) {
      return point.x >= 0 && point.x <= window.width && point.y >= 0 && point.y <= window.height;
    });
    if (!inWindow) fault(text, "leaves the window");
    if (text.size < kSmallestSize) fault(text, "is too small to read");
    if (text.panel && shareSolid(*text.panel, text.samples) < 1) fault(text, "leaves its panel " + text.panel->name);

    // A picture drawn beneath the text that carries all of it serves as its panel, and hides whatever lies below.
    size_t above = text.panel ? text.panel->order : 0;
    for (const Picture& picture : _pictures) {
      if (picture.order > above && picture.order < text.order && !isAncestor(picture.node, text.node) &&
          overlaps(picture.bounds, text.ink) && shareSolid(picture, text.samples) == 1) {
        above = picture.order;
      }
    }
    for (const Picture& picture : _pictures) {
      if (picture.node == text.node || isAncestor(picture.node, text.node) || !overlaps(picture.bounds, text.ink))
        continue;
      const float share = shareSolid(picture, text.samples);
      if (picture.order > text.order && share > 0 &&
          !(isPassingBy(picture.node, text.node) && isPassingBy(text.node, picture.node))) {
        fault(text, "lies under " + picture.name);
      } else if (picture.order > above && picture.order < text.order && share > 0 && share < 1 &&
                 !isPassingBy(picture.node, text.node)) {
        fault(text, "runs over the edge of " + picture.name);
      }
    }
  }

  void compare(const Text& one, const Text& other) {
    const float size = std::min(one.size, other.size);
    const bool touching = !areApart(one.corners, other.corners);
    const bool crowded =
        touching || !areApart(one.widenedFor(size), other.corners) || !areApart(other.widenedFor(size), one.corners);
    if (!crowded || arePiecesOfOneLine(one, other)) return;
    fault(one, (touching ? "overlaps " : "crowds ") + other.quoted());
  }

  void fault(const Text& text, const std::string& what) {
    const Vec2 middle = text.ink.center();
    _faults.push_back(text.quoted() + " at " + std::to_string(std::lround(middle.x)) + ", " +
                      std::to_string(std::lround(middle.y)) + " " + what);
  }

  float _pixelsPerPoint;
  std::vector<Picture> _pictures;
  std::vector<Text> _texts;
  std::vector<std::string> _faults;
};

/// The points of a part of a node that show, with its name: where a picture is solid, or over the ink of a text.
std::optional<std::pair<std::string, std::vector<Vec2>>> shownPointsOf(Node* node, const std::vector<Picture>& pictures,
                                                                       float pixelsPerPoint) {
  if (const auto* label = dynamic_cast<const engine::Label*>(node); label && !label->text().empty()) {
    const std::optional<Rect> ink = inkOf(*label, pixelsPerPoint);
    if (!ink) return std::nullopt;
    return std::pair('"' + label->text() + '"', samplesOf(*node, *ink));
  }
  const auto picture = std::ranges::find(pictures, node, &Picture::node);
  if (picture == pictures.end()) return std::nullopt;
  std::vector<Vec2> points = samplesOf(*node, {{}, node->contentSize()});
  std::erase_if(points, [&](Vec2 point) { return !picture->isOpaqueAt(point); });
  return std::pair(picture->name, std::move(points));
}

}  // namespace

std::vector<std::string> layoutFaults(float pixelsPerPoint) { return Check(pixelsPerPoint).run(); }

std::vector<std::string> hidingFaults(const Node& whole, float pixelsPerPoint) {
  const std::vector<Node*> drawn = Screen::visibleNodes(nullptr);
  std::vector<Picture> pictures;
  for (size_t order = 0; order < drawn.size(); ++order) {
    if (std::optional<Picture> picture = pictureOf(drawn[order], order)) pictures.push_back(std::move(*picture));
  }
  const auto isOwn = [&](const Node* node) { return node == &whole || isAncestor(&whole, node); };
  const engine::Size window = engine::winSize();
  std::vector<std::string> faults;
  for (size_t order = 0; order < drawn.size(); ++order) {
    Node* part = drawn[order];
    if (!isOwn(part) || Screen::isFadedOut(*part)) continue;
    const auto shown = shownPointsOf(part, pictures, pixelsPerPoint);
    if (!shown) continue;
    const std::string& name = shown->first;
    const std::vector<Vec2>& points = shown->second;
    const Rect bounds = boundsInWorld(*part, {{}, part->contentSize()});
    std::vector<const Picture*> covers;
    for (const Picture& cover : pictures) {
      if (cover.order > order && !isOwn(cover.node) && !isPassingBy(cover.node, part) && overlaps(cover.bounds, bounds))
        covers.push_back(&cover);
    }
    const Vec2 middle = bounds.center();
    const auto fault = [&](const std::string& what) {
      const std::string entry = name + " at " + std::to_string(std::lround(middle.x)) + ", " +
                                std::to_string(std::lround(middle.y)) + " " + what;
      if (std::ranges::find(faults, entry) == faults.end()) faults.push_back(entry);
    };
    for (const Vec2 point : points) {
      if (point.x < 0 || point.x > window.width || point.y < 0 || point.y > window.height) {
        fault("leaves the window");
      } else if (!part->isReachable(point)) {
        fault("is cut off by the view that holds it");
      }
      for (const Picture* cover : covers) {
        if (cover->isSolidAt(point)) fault("lies under " + cover->name);
      }
    }
  }
  return faults;
}

}  // namespace test
