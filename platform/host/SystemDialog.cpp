#include "platform/host/SystemDialog.h"

#include <deque>
#include <numbers>

#include "platform/engine/app/Director.h"
#include "platform/engine/scene/Label.h"
#include "platform/engine/scene/Polygon.h"
#include "platform/engine/widget/Menu.h"
#include "platform/engine/widget/NineSliceSprite.h"

namespace host {
namespace {

using namespace engine;

// Lengths are those of a design area of this width; the panel is scaled to the actual one.
constexpr float kReferenceWidth = 320;
constexpr float kPanelWidth = 264;
constexpr float kMargin = 16;
constexpr float kGap = 10;
constexpr float kContentWidth = kPanelWidth - 2 * kMargin;
constexpr float kButtonHeight = 34;
constexpr float kCornerRadius = 8;
constexpr float kTitleSize = 17;
constexpr float kTextSize = 13;
constexpr size_t kMaxButtonsInARow = 2;
constexpr uint8_t kPressedOpacity = 150;

constexpr Color kDim{0, 0, 0, 160};
constexpr Color kPanel{36, 32, 52};
constexpr Color kPlainButton{78, 72, 102};
constexpr Color kMainButton{52, 120, 226};

DialogLook& look() {
  static Immortal<DialogLook> look;
  return *look;
}

/// A picture of the look, stretched over `size` between its borders, or else a plain box.
Ref<Node> framed(Size size, const std::string& picture, float border, Color plainFill);

Ref<Polygon> roundedBox(Size size, Color fill) {
  constexpr int kStepsPerCorner = 6;
  const Rect inner{{kCornerRadius, kCornerRadius}, {size.width - 2 * kCornerRadius, size.height - 2 * kCornerRadius}};

  std::vector<Vec2> points;
  int quarter = 0;
  for (const Vec2 corner : {anchor::kTopRight, anchor::kTopLeft, anchor::kBottomLeft, anchor::kBottomRight}) {
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      const double angle = std::numbers::pi / 2 * (quarter + static_cast<double>(step) / kStepsPerCorner);
      points.push_back(inner.at(corner) + Vec2(std::cos(angle), std::sin(angle)) * kCornerRadius);
    }
    ++quarter;
  }
  auto box = make<Polygon>(std::move(points));
  box->setColor(fill);
  return box;
}

Ref<Node> framed(Size size, const std::string& picture, float border, Color plainFill) {
  if (picture.empty()) return roundedBox(size, plainFill);
  auto frame = make<NineSliceSprite>(picture);
  frame->setInsets({border, border, border, border});
  frame->setContentSize(size);
  frame->setAnchor({0, 0});
  return frame;
}

Ref<Label> centredText(const std::string& text, const char* font, float fontSize, float width) {
  return make<Label>(TextBlock{text, font, fontSize, {width, 0}, HAlign::kCenter});
}

class DialogButton : public MenuItem {
 public:
  DialogButton(const std::string& text, Size size, bool isMain, Callback callback)
      : MenuItem(std::move(callback), size),
        _box(addChild(framed(size, isMain ? look().mainButton : look().otherButton, look().buttonBorder,
                             isMain ? kMainButton : kPlainButton))) {
    addChild(centredText(text, "Helvetica-Bold", kTextSize, size.width))->setPosition(size.center());
  }

 private:
  void updateLook() override { _box->setOpacity(isSelected() ? kPressedOpacity : kOpaque); }

  Node* _box;
};

/// The first is on screen.
std::deque<Question>& openQuestions() {
  static Immortal<std::deque<Question>> questions;
  return *questions;
}

void showFirstQuestion();

void answerFirstQuestion(int button) {
  const Question question = std::move(openQuestions().front());
  openQuestions().pop_front();
  showFirstQuestion();
  question.answer(button);
}

/// Lays the buttons along the panel's foot, or stacks them when they are many. The menu's height is theirs.
Ref<Menu> makeButtons(const std::vector<std::string>& texts) {
  const int count = static_cast<int>(texts.size());
  const int columns = texts.size() == kMaxButtonsInARow ? count : 1;
  const int rows = count / columns;
  const Size cell((kContentWidth + kGap) / static_cast<float>(columns), kButtonHeight + kGap);
  const Size size(cell.width - kGap, kButtonHeight);

  std::vector<Ref<MenuItem>> buttons;
  for (int index = 0; index < count; ++index) {
    const bool isMain = index == count - 1;
    buttons.emplace_back(make<DialogButton>(texts[index], size, isMain, [index] { answerFirstQuestion(index); }));
    buttons.back()->setPosition(size.center() + cell.at({index % columns, rows - 1 - index / columns}));
  }
  auto menu = make<Menu>(buttons);
  menu->setContentSize({kContentWidth, cell.height * static_cast<float>(rows) - kGap});
  menu->setPlacedByOrigin(false);
  return menu;
}

Ref<Node> makePanel(const Question& question) {
  auto panel = make<Node>();
  float height = kMargin;
  const auto stack = [&](const Ref<Node>& row, float spaceAbove) {
    row->setAnchor(anchor::kBottom);
    panel->addChild(row)->setPosition({kPanelWidth / 2, height});
    height += row->contentSize().height + spaceAbove;
  };
  stack(makeButtons(question.buttons), kMargin);
  stack(centredText(question.message, "Helvetica", kTextSize, kContentWidth), kGap);
  stack(centredText(question.title, "Helvetica-Bold", kTitleSize, kContentWidth), kMargin);

  panel->setContentSize({kPanelWidth, height});
  panel->addChild(framed(panel->contentSize(), look().panel, look().panelBorder, kPanel), -1);
  panel->setAnchor(anchor::kCenter);
  panel->setPosition(winSize().center());
  panel->setScale(winSize().width / kReferenceWidth);
  return panel;
}

void showFirstQuestion() {
  Director& director = *Director::getInstance();
  if (openQuestions().empty()) {
    director.setOverlay(nullptr);
    director.input().captureKeys(nullptr);
    return;
  }
  auto overlay = make<Scene>(make<ColorLayer>(kDim));
  overlay->addChild(makePanel(openQuestions().front()));
  director.setOverlay(overlay);
  director.input().captureKeys([](KeyCode) { answerFirstQuestion(Question::kDismissed); });
}

}  // namespace

void setLook(DialogLook dialogLook) { look() = std::move(dialogLook); }

void ask(Question question) {
  openQuestions().push_back(std::move(question));
  if (openQuestions().size() == 1) showFirstQuestion();
}

}  // namespace host
