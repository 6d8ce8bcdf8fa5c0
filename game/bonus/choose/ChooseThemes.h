/*
 * Lays out the two themes of the choose-until-stop game and binds each to its own scene type. The
 * scenes hold their theme by reference, which its static storage allows.
 */
#pragma once

#include "game/bonus/choose/ChooseBonusScene.h"

namespace choose {

inline constexpr char kIdol[] = "maya/bonusgame_icon.png";
inline constexpr char kBox1[] = "pirate/bonusgame_box1.png";
inline constexpr char kBox2[] = "pirate/bonusgame_box2.png";
inline constexpr char kBox3[] = "pirate/bonusgame_box3.png";
// Fills `Object::mirrored`. That field follows `scale`, so a mirrored object must spell out its
// scale even when it is 1.
inline constexpr bool kMirrored = true;

// An object's place in the list is the index that a kept pick stores, so reordering the list would
// make a resumed game open other objects. Positions are on the 320 x 480 board.
inline constexpr ChooseTheme kMaya{
    .background = "maya/bonusgame_bg.jpg",
    .ruleBox = {280, 250},
    .ruleY = 365,
    .bobs = false,
    .objects = {{{{57, 54}, kIdol},
                 {{190, 54}, kIdol},
                 {{120, 100}, kIdol},
                 {{270, 100}, kIdol},
                 {{200, 170}, kIdol},
                 {{55, 170}, kIdol},
                 {{270, 210}, kIdol},
                 {{140, 230}, kIdol},
                 {{70, 255}, kIdol},
                 {{220, 264}, kIdol}}},
};

// Entries without a scale are drawn at full size and unmirrored.
inline constexpr ChooseTheme kPirate{
    .background = "pirate/bonusgame_bg.jpg",
    .ruleBox = {320, 200},
    .ruleY = 360,
    .bobs = true,
    .objects = {{
        {{57, 54}, kBox1},
        {{263, 35}, kBox2},
        {{180, 84}, kBox1, 1, kMirrored},
        {{107, 136}, kBox3},
        {{254, 138}, kBox1, 0.8F, kMirrored},
        {{55, 185}, kBox2, 0.8F, kMirrored},
        {{183, 211}, kBox1, 0.8F},
        {{281, 210}, kBox2, 0.8F},
        {{104, 247}, kBox2, 0.7F, kMirrored},
        {{192, 264}, kBox3, 0.7F, kMirrored},
    }},
};

}  // namespace choose

using MayaBonusScene = ThemedBonusScene<ChooseBonusScene, choose::kMaya>;
using PirateBonusScene = ThemedBonusScene<ChooseBonusScene, choose::kPirate>;
