#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Label.h"
#include "platform/engine/scene/Sprite.h"

namespace test {

/// What the player sees. Lists are in drawing order, so the topmost comes last; `within` narrows a search to a subtree.
///
/// A picture or text is in view when it is visible, not fully faded, partly inside the window, and neither clipped
/// away nor on a popup that has begun to leave. Lying under something else does not count against it.
/// A picture is named by any piece of its path, such as "close_btn"; a text by the whole of it.
class Screen {
 public:
  /// The visible nodes of a type, wherever they lie: `findAll<MenuItem>(popup)`.
  template <class Type = engine::Node>
  std::vector<Type*> findAll(engine::Node* within = nullptr) const {
    std::vector<Type*> found;
    for (engine::Node* node : visibleNodes(within)) {
      if (auto* match = dynamic_cast<Type*>(node)) found.push_back(match);
    }
    return found;
  }

  /// The topmost of them, or null: `find<ShopPopup>()`.
  template <class Type>
  Type* find(engine::Node* within = nullptr) const {
    const std::vector<Type*> found = findAll<Type>(within);
    return found.empty() ? nullptr : found.back();
  }

  std::vector<engine::Sprite*> pictures(std::string_view name, engine::Node* within = nullptr) const;
  bool showsPicture(std::string_view name, engine::Node* within = nullptr) const;

  /// Those of font labels and of character-map labels alike.
  std::vector<std::string> texts(engine::Node* within = nullptr) const;
  bool showsText(std::string_view text, engine::Node* within = nullptr) const;

  /// The topmost match. When there is none, these end the test with a description of the screen.
  engine::Sprite* picture(std::string_view name, engine::Node* within = nullptr) const;
  engine::Node* label(std::string_view text, engine::Node* within = nullptr) const;

  /// The upright box around a node's content, in design points.
  static engine::Rect boundsOf(const engine::Node* node);
  /// The middle of what of the node lies inside the window; nothing when it is not in view.
  static std::optional<engine::Vec2> pointInView(const engine::Node* node);

  /// Every picture and text in view with its position, one to a line.
  std::string describe() const;

  /// Every node that is shown, in drawing order: those of the running scene, and then of the overlay unless `within`
  /// names a subtree.
  static std::vector<engine::Node*> visibleNodes(engine::Node* within);
  /// Whether the node is drawn fully transparent, by itself or through an ancestor's fading.
  static bool isFadedOut(const engine::Node& node);

 private:
  [[noreturn]] void reportAbsent(std::string_view what, std::string_view name) const;
};

}  // namespace test
