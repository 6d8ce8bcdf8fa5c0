/*
 * Defines the boards, tile pictures and settings of the match-two games as compile-time constants,
 * and binds most themes to MatchTwoBonusScene; kJapan goes to JapanBonusScene, which adds doors.
 * The choice that matters most is effectSheet: with one, tiles are plain pictures that shrink
 * away, and without one they are animation sheets that flip. A theme's tile list has to fit that
 * choice. Fields left out take the defaults of MatchTwoTheme.
 */
#pragma once

#include <algorithm>

#include "game/bonus/matchtwo/MatchTwoBonusScene.h"

namespace matchtwo {

using Positions = MatchTwoTheme::Positions;
using engine::color::kBlack;
using engine::color::kWhite;

// The bottom row comes first.
// clang-format off
inline constexpr Positions kGrid{{
    {40, 47.5},  {120, 47.5},  {200, 47.5},  {280, 47.5},
    {40, 132.5}, {120, 132.5}, {200, 132.5}, {280, 132.5},
    {40, 217.5}, {120, 217.5}, {200, 217.5}, {280, 217.5},
    {40, 302.5}, {120, 302.5}, {200, 302.5}, {280, 302.5}}};
// An uneven board with spots placed one by one. A spot's index is the tile number that kept picks
// refer to, so reordering the spots would move the turned tiles of a resumed game.
inline constexpr Positions kBeach{{
    {58, 50},  {127, 48},  {192, 44},  {260, 48},
    {45, 135}, {116, 125}, {182, 125}, {260, 135},
    {45, 215}, {120, 215}, {200, 215}, {270, 215},
    {45, 291}, {125, 298}, {200, 298}, {272, 291}}};
// kBeach with small shifts: the left tiles of the upper two rows move out by 4 and 3 points, and
// the right half of the top row rises to 305.
inline constexpr Positions kField{{
    {58, 50},  {127, 48},  {192, 44},  {260, 48},
    {45, 135}, {116, 125}, {182, 125}, {260, 135},
    {41, 215}, {120, 215}, {200, 215}, {270, 215},
    {42, 291}, {125, 298}, {200, 305}, {272, 305}}};
// clang-format on

/// Twenty points lower, but for a tile that would then lose its foot to the window's edge: the tiles of the bottom
/// row keep above it whole, at the largest of their sizes.
constexpr Positions lowered(Positions positions) {
  // With its middle at 36, a tile up to 72 points tall keeps its foot at 0 or above.
  constexpr float kLowestMiddle = 36;
  // In kField the bottom row's 50, 48, 44 and 48 would drop to between 24 and 30, so all four end
  // at 36, while 135 becomes 115. The array is a copy, so kField itself stays as it is for the
  // themes that use it directly.
  for (engine::Vec2& position : positions) position.y = std::max(position.y - 20, kLowestMiddle);
  return positions;
}

// A sheet for flipping: its first frame is the back, and its last is the face that carries the
// value.
inline constexpr const char* kEgyptTiles[] = {"egypt/bonusgame_icon.plist"};
inline constexpr const char* kJapanTiles[] = {"japan/bonusgame_icon.plist"};
// Each tile draws one of the two sheets at random. The look is drawn apart from the value, so it
// tells nothing about it.
inline constexpr const char* kEnglandTiles[] = {"england/bonusgame_icon1.plist", "england/bonusgame_icon2.plist"};
// A single picture, so every tile looks alike. It serves as a button image, which suits a theme
// with an effect sheet.
inline constexpr const char* kBrazilTiles[] = {"brazil/bonusgame_icon.png"};
inline constexpr const char* kRussiaTiles[] = {"russia/bonusgame_icon01.png", "russia/bonusgame_icon02.png",
                                               "russia/bonusgame_icon03.png"};
// The list may have any length but zero, since a tile's look is drawn from index 0 to size() - 1.
inline constexpr const char* kWindmillTiles[] = {"windmill/bonusgame_icon01.png", "windmill/bonusgame_icon02.png",
                                                 "windmill/bonusgame_icon03.png", "windmill/bonusgame_icon04.png",
                                                 "windmill/bonusgame_icon05.png"};
inline constexpr const char* kKaoguTiles[] = {"kaogu/bonusgame_icon01.png", "kaogu/bonusgame_icon02.png",
                                              "kaogu/bonusgame_icon03.png", "kaogu/bonusgame_icon04.png",
                                              "kaogu/bonusgame_icon05.png"};
inline constexpr const char* kLightHouseTiles[] = {"lighthouse/bonusgame_icon01.png", "lighthouse/bonusgame_icon02.png",
                                                   "lighthouse/bonusgame_icon03.png", "lighthouse/bonusgame_icon04.png",
                                                   "lighthouse/bonusgame_icon05.png"};

// Sizes from 0.7 to 1, with about half of the tiles mirrored, so that a few pictures look like
// more.
inline constexpr MatchTwoTheme::Variety kAssorted{.smallest = 7, .largest = 10, .mirrors = true};
// Shared by four themes, so a change here shows in kWindmill, kKaogu, kBrazil and kLightHouse.
inline constexpr char kSparkles[] = "windmill/bonusgame_effect.plist";
// Takes the place of the default turn sound in kEgypt and kEngland.
inline constexpr char kStoneSound[] = "audio/egypt_bonusgame_flip.mp3";

// Has no effect sheet, so the tiles flip. The default variety keeps them all at full size and
// unmirrored.
inline constexpr MatchTwoTheme kEgypt{.background = "egypt/bonusgame_bg.jpg",
                                      .rule = {320, 18, 380, kWhite},
                                      .positions = kGrid,
                                      .tiles = kEgyptTiles,
                                      .turnSound = kStoneSound};
// Starts its own music when the board is built, and stops it when the scene is left. The turn
// sound is the default one.
inline constexpr MatchTwoTheme kJapan{.background = "japan/bonusgame_bg.jpg",
                                      .rule = {320, 18, 380, kWhite},
                                      .positions = kGrid,
                                      .tiles = kJapanTiles,
                                      .music = "audio/japan_bonusgame_bg.mp3",
                                      .stopsMusic = true};
// Set up like kEgypt, with a narrower rule text and two tile sheets instead of one.
inline constexpr MatchTwoTheme kEngland{.background = "england/bonusgame_bg.jpg",
                                        .rule = {300, 18, 380, kWhite},
                                        .positions = kGrid,
                                        .tiles = kEnglandTiles,
                                        .turnSound = kStoneSound};
// Uses the whole range of options: mixed sizes, mirroring, an effect sheet and music of its own.
inline constexpr MatchTwoTheme kWindmill{.background = "windmill/bonusgame_bg.jpg",
                                         .rule = {320, 18, 375, kBlack},
                                         .positions = kField,
                                         .tiles = kWindmillTiles,
                                         .variety = kAssorted,
                                         .effectSheet = kSparkles,
                                         .music = "audio/windmill_bonusgame_bg.mp3",
                                         .stopsMusic = true};
// Smallest and largest are equal, so every tile is drawn at 0.7, and none is mirrored. The effect
// sheet is its own rather than kSparkles.
inline constexpr MatchTwoTheme kRussia{.background = "russia/bonusgame_bg.jpg",
                                       .rule = {290, 14, 380, kBlack},
                                       .positions = kField,
                                       .tiles = kRussiaTiles,
                                       .variety = {.smallest = 7, .largest = 7},
                                       .effectSheet = "russia/bonusgame_effect.plist"};
// Names no music but still stops it, so whatever was playing before falls silent when the player
// leaves.
inline constexpr MatchTwoTheme kKaogu{.background = "kaogu/bonusgame_bg.jpg",
                                      .rule = {300, 15, 382, kWhite},
                                      .positions = lowered(kField),
                                      .tiles = kKaoguTiles,
                                      .variety = kAssorted,
                                      .effectSheet = kSparkles,
                                      .stopsMusic = true};
// Keeps the default variety, as all tiles share one picture at one size. Music that is playing
// goes on after the game, because stopsMusic stays false.
inline constexpr MatchTwoTheme kBrazil{.background = "brazil/bonusgame_bg.jpg",
                                       .rule = {320, 18, 375, kBlack},
                                       .positions = kBeach,
                                       .tiles = kBrazilTiles,
                                       .effectSheet = kSparkles};
// Matches kKaogu in everything but the background and the tile pictures, so a change to the layout
// of one probably belongs in both.
inline constexpr MatchTwoTheme kLightHouse{.background = "lighthouse/bonusgame_bg.jpg",
                                           .rule = {300, 15, 382, kWhite},
                                           .positions = lowered(kField),
                                           .tiles = kLightHouseTiles,
                                           .variety = kAssorted,
                                           .effectSheet = kSparkles,
                                           .stopsMusic = true};

}  // namespace matchtwo

using EgyptBonusScene = ThemedBonusScene<MatchTwoBonusScene, matchtwo::kEgypt>;
using EnglandBonusScene = ThemedBonusScene<MatchTwoBonusScene, matchtwo::kEngland>;
using WindmillBonusScene = ThemedBonusScene<MatchTwoBonusScene, matchtwo::kWindmill>;
using RussiaBonusScene = ThemedBonusScene<MatchTwoBonusScene, matchtwo::kRussia>;
using KaoguBonusScene = ThemedBonusScene<MatchTwoBonusScene, matchtwo::kKaogu>;
using BrazilBonusScene = ThemedBonusScene<MatchTwoBonusScene, matchtwo::kBrazil>;
using LightHouseBonusScene = ThemedBonusScene<MatchTwoBonusScene, matchtwo::kLightHouse>;
