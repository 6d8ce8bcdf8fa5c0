#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

/// What the Java part wants to know of the player.
struct Question {
  /// The answer when the player closes the dialog with the back key.
  static constexpr int kDismissed = -1;

  std::string title;
  std::string message;
  /// The last one is shown as the one that goes ahead.
  std::vector<std::string> buttons;
  /// Called once, with the index of the chosen button.
  std::function<void(int button)> answer;
};

/// Shows the question over the game, which runs on but takes no input meanwhile. Questions wait their turn.
void ask(Question question);

}  // namespace host
