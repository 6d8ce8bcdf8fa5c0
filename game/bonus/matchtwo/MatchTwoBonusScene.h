#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>

#include "game/bonus/BonusScene.h"
#include "game/bonus/matchtwo/MatchTwoRule.h"

struct MatchTwoTheme {
  static constexpr int kTiles = 16;
  using Positions = std::array<engine::Vec2, kTiles>;

  struct RuleText {
    float width;
    float fontSize;
    float y;
    engine::Color color;
  };
  /// A tile gets a size in this range of tenths, and may be mirrored.
  struct Variety {
    unsigned smallest = 10;
    unsigned largest = 10;
    bool mirrors = false;
  };

  const char* background;
  RuleText rule;
  Positions positions;
  /// Each tile is one of these at random: pictures, or where tiles flip, sheets that begin with the tile's back.
  std::span<const char* const> tiles;
  Variety variety;
  /// Plays where a tile has shrunk away. Without one the tiles flip.
  const char* effectSheet = nullptr;
  const char* turnSound = "audio/japan_bonusgame_flip.mp3";
  const char* music = nullptr;
  /// Whether leaving the game silences whatever music is playing.
  bool stopsMusic = false;
};

/// The screen of the match-two game: sixteen tiles, turned one at a time until two show the same number.
class MatchTwoBonusScene : public BonusScene {
 public:
  explicit MatchTwoBonusScene(const MatchTwoTheme& theme);

  /// Deals the values and fixes the pair.
  bool init(const BonusConfig* config) override;

 protected:
  void initUI() override;
  std::vector<int> keptDeal() const override;
  int64_t replayedWin() const override;
  void enableChoose(bool enabled);

 private:
  void onExit() override;
  void addTile(int tile);
  engine::Vec2 getIconPosition(int tile) const { return _theme.positions[tile]; }

  void chooseObjCallBack(int tile, const char* look);
  void scaleEnd(int tile);
  void effectEnd() { onRevealed(); }
  void flip(int tile, const char* sheet);
  void flipAnimEnd(int tile);
  /// The value that the rule deals to `tile`, kept in the save.
  int dealTo(int tile);
  /// A tile that was turned before the game was cut off.
  void showTurned(int tile, int value);
  void showValueOnFace(int tile, int value);
  void replaceTile(int tile, engine::Node* face);
  void onRevealed();
  void matchAnimEnd();

  const MatchTwoTheme& _theme;
  std::optional<MatchTwoRule> _rule;
  /// A tile's menu, and once it is turned the node that shows its value.
  std::array<engine::Node*, MatchTwoTheme::kTiles> _tileNodes{};
  std::map<int, engine::MenuItem*> _selectableItems;
  /// The values of the tiles that have been turned, by tile.
  std::map<int, int> _revealed;
};
