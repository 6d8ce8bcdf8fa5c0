/*
 * Walks the node tree in drawing order and answers what a player could see in it. Each lookup
 * begins with visibleNodes(), which gathers the shown nodes bottom to top, and then drops those
 * for which pointInView() finds no point. The searches for one item take the last match, so the
 * topmost wins. A failed search throws with the output of describe(), which applies the same test
 * of being in view.
 */
#include "tests/support/rig/Screen.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "platform/engine/app/Director.h"
#include "platform/engine/scene/CharMapLabel.h"
#include "platform/engine/scene/Renderer.h"

namespace test {
namespace {

using engine::Node;

// Children with a negative z-order are drawn beneath their parent, so they go in before it and the
// others after it. A hidden node takes its whole subtree with it, and a null node adds nothing.
void collectVisible(Node* node, std::vector<Node*>& nodes) {
  if (!node || !node->isVisible()) return;
  for (const auto& child : node->children()) {
    if (child->zOrder() < 0) collectVisible(child.get(), nodes);
  }
  nodes.push_back(node);
  for (const auto& child : node->children()) {
    if (child->zOrder() >= 0) collectVisible(child.get(), nodes);
  }
}

/// Empty unless the node is a label in view.
std::string textInView(const Node* node) {
  std::string text;
  if (const auto* label = dynamic_cast<const engine::Label*>(node)) text = label->text();
  if (const auto* digits = dynamic_cast<const engine::CharMapLabel*>(node)) text = digits->text();
  return !text.empty() && Screen::pointInView(node) ? text : "";
}

/// Empty unless the node is a sprite in view.
std::string pictureInView(const Node* node) {
  // A sprite may have no frame, so that is checked before its name is read.
  const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
  return sprite && sprite->frame() && Screen::pointInView(node) ? sprite->frame()->name : "";
}

}  // namespace

std::vector<engine::Sprite*> Screen::pictures(std::string_view name, Node* within) const {
  std::vector<engine::Sprite*> sprites = findAll<engine::Sprite>(within);
  std::erase_if(sprites, [name](const Node* sprite) {
    const std::string shown = pictureInView(sprite);
    // An empty `name` is found in any string, so without the first check it would also match
    // sprites that are out of view.
    return shown.empty() || shown.find(name) == std::string::npos;
  });
  return sprites;
}

bool Screen::showsPicture(std::string_view name, Node* within) const { return !pictures(name, within).empty(); }

std::vector<std::string> Screen::texts(Node* within) const {
  std::vector<std::string> texts;
  for (const Node* node : visibleNodes(within)) {
    if (std::string text = textInView(node); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

bool Screen::showsText(std::string_view text, Node* within) const {
  return std::ranges::count(texts(within), text) > 0;
}

engine::Sprite* Screen::picture(std::string_view name, Node* within) const {
  const std::vector<engine::Sprite*> sprites = pictures(name, within);
  // reportAbsent() throws, so back() is never reached on an empty list.
  if (sprites.empty()) reportAbsent("picture", name);
  return sprites.back();
}

Node* Screen::label(std::string_view text, Node* within) const {
  const std::vector<Node*> nodes = visibleNodes(within);
  // Searches from the end of the drawing order, so the first hit is the topmost label.
  const auto match = std::ranges::find(nodes.rbegin(), nodes.rend(), text, textInView);
  if (match == nodes.rend()) reportAbsent("text", text);
  return *match;
}

// Climbs only as long as each parent passes its opacity on; an ancestor at zero beyond one that
// does not has no effect. Any opacity above zero counts as seen.
bool Screen::isFadedOut(const Node& node) {
  const Node* parent = node.parent();
  return node.opacity() == 0 || (parent && parent->cascadesOpacity() && isFadedOut(*parent));
}

// Takes the extremes of the four transformed corners, so a turned node gets the box that encloses
// it: a 10 x 10 square turned by 45 degrees measures about 14.14 each way.
engine::Rect Screen::boundsOf(const Node* node) {
  auto points = engine::corners({{}, node->contentSize()});
  for (engine::Vec2& point : points) point = node->toWorld(point);
  const auto [left, right] = std::ranges::minmax(points, {}, &engine::Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(points, {}, &engine::Vec2::y);
  return {{left.x, bottom.y}, {right.x - left.x, top.y - bottom.y}};
}

std::optional<engine::Vec2> Screen::pointInView(const Node* node) {
  const engine::Rect bounds = boundsOf(node);
  const engine::Size window = engine::winSize();
  // Clips the box to the window first, so that a tap on the result lands on the part that shows: a
  // box from x = -20 to 60 is cut to 0 to 60 and gives x = 30.
  const engine::Vec2 low(std::max(bounds.left(), 0.0F), std::max(bounds.bottom(), 0.0F));
  const engine::Vec2 high(std::min(bounds.right(), window.width), std::min(bounds.top(), window.height));
  const engine::Vec2 middle = lerp(low, high, 0.5F);
  // Equal edges count as outside, which also rules out nodes without width or height. Reachability
  // is asked of the middle point alone.
  if (low.x >= high.x || low.y >= high.y || Screen::isFadedOut(*node) || !node->isReachable(middle))
    return std::nullopt;
  return middle;
}

std::string Screen::describe() const {
  std::ostringstream lines;
  for (const Node* node : visibleNodes(nullptr)) {
    const std::string text = textInView(node);
    const std::string shown = text.empty() ? pictureInView(node) : '"' + text + '"';
    if (shown.empty()) continue;
    // This is the centre of the whole box, unclipped, so for a node partly outside the window it
    // can differ from the point that a tap would use.
    const engine::Vec2 middle = boundsOf(node).center();
    lines << "  " << shown << " at " << middle.x << ", " << middle.y << '\n';
  }
  return lines.str();
}

std::vector<Node*> Screen::visibleNodes(Node* within) {
  const engine::Director& director = *engine::Director::getInstance();
  std::vector<Node*> nodes;
  // The overlay comes after the scene, so its nodes count as lying on top. With `within`, the walk
  // starts at that node and does not look at whether its ancestors are visible.
  collectVisible(within ? within : director.runningScene(), nodes);
  if (!within) collectVisible(director.overlay(), nodes);
  return nodes;
}

void Screen::reportAbsent(std::string_view what, std::string_view name) const {
  std::ostringstream message;
  message << "the " << what << " \"" << name << "\" is not in view, which has:\n" << describe();
  throw std::runtime_error(message.str());
}

}  // namespace test
