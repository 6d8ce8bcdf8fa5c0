/*
 * Describes the look and sound of each hi-lo bonus game as constant data and binds six of the
 * themes to HiLoBonusScene. Each alias passes its theme to ThemedBonusScene as a template
 * argument, so the themes must be compile-time constants, and every theme gives a scene type of
 * its own. The sound sets stand first because several themes share them.
 */
#pragma once

#include "game/bonus/hilo/HiLoBonusScene.h"

namespace hilo {

// In the order next digit, lose, win. kMiddleEast and kAutoMobile use this set too, so a new path
// here changes three games.
inline constexpr HiLoTheme::Sounds kAdventureSounds{"audio/adventure_bonusgame_nextdigit.mp3", "audio/dbg_lose.mp3",
                                                    "audio/dbg_win.mp3"};
// Shared with kAerospace and kDinosaur.
inline constexpr HiLoTheme::Sounds kCastleSounds{"audio/castle_bonusgame_nextdigit.mp3",
                                                 "audio/castle_bonusgame_lose.mp3", "audio/castle_bonusgame_win.mp3"};

// clang-format off
//                                      background                     rule        width higher      lower      ladder           roll                    sounds
inline constexpr HiLoTheme kAdventure  {"adventure/bonusgame_bg.jpg",  {242, 230}, 140,  {250, 110}, {250, 40}, {{40, 30}, -25}, {{320, 368}, 180, 250}, kAdventureSounds};
inline constexpr HiLoTheme kCastle     {"castle/bonusgame_bg.jpg",     {230, 230}, 140,  {230, 140}, {230, 60}, {{40, 45}, -25}, {{300, 340}, 160, 230}, kCastleSounds};
// The layout of kCastle, but with the rule 10 points higher and the roll 13 points higher, at 353
// against 340.
inline constexpr HiLoTheme kAerospace  {"aerospace/bonusgame_bg.jpg",  {230, 240}, 140,  {230, 140}, {230, 60}, {{40, 45}, -25}, {{300, 353}, 160, 230}, kCastleSounds};
// Differs from kAerospace in the background alone.
inline constexpr HiLoTheme kDinosaur   {"dinosaur/bonusgame_bg.jpg",   {230, 240}, 140,  {230, 140}, {230, 60}, {{40, 45}, -25}, {{300, 353}, 160, 230}, kCastleSounds};
inline constexpr HiLoTheme kMiddleEast {"middleeast/bonusgame_bg.jpg", {225, 240}, 140,  {225, 120}, {225, 50}, {{20, 40}, -10}, {{320, 355}, 150, 235}, kAdventureSounds};
// The layout of kMiddleEast with three roll numbers 10 lower: 310 for 320, 140 for 150 and 225 for
// 235.
inline constexpr HiLoTheme kAutoMobile {"automobile/bonusgame_bg.jpg", {225, 240}, 140,  {225, 120}, {225, 50}, {{20, 40}, -10}, {{310, 355}, 140, 225}, kAdventureSounds};
// clang-format on

inline constexpr HiLoTheme kChina{
    .background = "china/bonusgame_bg.jpg",
    .rulePosition = {160, 305},
    .ruleWidth = 320,
    .higherButton = {80, 40},
    .lowerButton = {240, 40},
    .ladder = {.foot = {55, 110},
               .markerOffset = -15,
               .rungsPerColumn = 6,
               .marker = "china/bonusgame_frame.png",
               .markerUnderLadder = true},
    .roll = {{275, 375}, 35, 155, 1.0F, 0.6F, 0.4F, 0.8F},
    .sounds = {"audio/china_bonusgame_nextdigit.mp3", "audio/china_bonusgame_lose.mp3",
               "audio/china_bonusgame_win.mp3"},
};

}  // namespace hilo

using AdventureBonusScene = ThemedBonusScene<HiLoBonusScene, hilo::kAdventure>;
using CastleBonusScene = ThemedBonusScene<HiLoBonusScene, hilo::kCastle>;
using AerospaceBonusScene = ThemedBonusScene<HiLoBonusScene, hilo::kAerospace>;
using DinosaurBonusScene = ThemedBonusScene<HiLoBonusScene, hilo::kDinosaur>;
using MiddleEastBonusScene = ThemedBonusScene<HiLoBonusScene, hilo::kMiddleEast>;
using AutoMobileBonusScene = ThemedBonusScene<HiLoBonusScene, hilo::kAutoMobile>;
