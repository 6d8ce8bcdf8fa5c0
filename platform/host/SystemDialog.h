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

/// Pictures that give the questions the frame and the buttons of the game's own popups. Each stretches between its
/// borders, which are given in design points; without a picture the dialog draws plain boxes.
struct DialogLook {
  std::string panel;
  float panelBorder = 0;
  /// The button that goes ahead, and the others beside it, which are quieter.
  std::string mainButton;
  std::string otherButton;
  float buttonBorder = 0;
};

/// Takes effect from the next question on.
void setLook(DialogLook look);

/// Shows the question over the game, which runs on but takes no input meanwhile. Questions wait their turn.
void ask(Question question);

}  // namespace host
