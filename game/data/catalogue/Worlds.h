#pragma once

#include <optional>
#include <span>

#include "game/data/catalogue/Machines.h"

namespace catalogue {

/// A place on a world map, in design points from its lower left corner.
struct Spot {
  float x;
  float y;
};

/// One of the scrolling maps on which the machines stand.
struct World {
  static constexpr float kHeight = 480;

  /// From 1.
  int index;
  float width;
  /// Its machines have consecutive ids, in the order of `machines`.
  int firstSlotId = firstMachineOn(index);
  /// The places of the machines that the catalogue puts on this map, one for each.
  std::span<const Spot> machines;
  /// One for each player level, in the order in which they light up.
  std::span<const Spot> stars;
  Spot chest;
  Spot news;
  Spot helicopter;
  /// The harbours from which the neighbouring worlds are reached.
  std::optional<Spot> previous;
  std::optional<Spot> next;
  /// The foot of an arrow that points the way on.
  std::optional<Spot> nextArrow;

  int getStartSlotId() const { return firstSlotId; }
  int getSlotCount() const { return machinesOn(index); }
  /// The middle of the button of the map's machine `index`, counted from 0.
  Spot getSlotIconPos(int index) const { return machines[static_cast<size_t>(index)]; }
  int getStarCount() const { return static_cast<int>(stars.size()); }
  Spot getStarPos(int index) const { return stars[static_cast<size_t>(index)]; }
};

// clang-format off
inline constexpr Spot kWorld1Machines[] = {
  {38, 80}, {221, 88}, {123, 263}, {352, 105}, {313, 318}, {383, 406}, {577, 403}, {427, 238}};
inline constexpr Spot kWorld2Machines[] = {
  {141.5, 389.5}, {94.5, 227}, {129, 78}, {248, 90}, {326, 240}, {397, 406}, {582, 297}, {457, 203}, {385, 99}};
inline constexpr Spot kWorld3Machines[] = {
  {60, 323}, {132, 265}, {48, 78}, {264, 199}};

// Each row leads from one machine to the next at the built-in unlock levels.
inline constexpr Spot kWorld1Stars[] = {
  { 72, 70}, { 93, 65}, {116, 60}, {139, 54}, {161, 50}, {182, 46}, {203, 45},
  {190,120}, {172,130}, {152,136}, {130,138}, {110,142}, { 90,150}, { 75,165}, { 71,186}, { 79,205}, { 95,218},
  {165,255}, {185,246}, {205,234}, {221,219}, {238,203}, {255,188}, {270,173}, {284,155}, {297,136}, {311,118},
  {360,147}, {355,168}, {345,185}, {329,198}, {313,211}, {297,225}, {283,241}, {271,257}, {267,278}, {271,298},
  {280,347}, {265,358}, {254,372}, {252,390}, {258,407}, {272,419}, {288,426}, {307,427}, {325,425}, {342,420},
  {424,408}, {434,393}, {446,379}, {460,369}, {477,365}, {490,376}, {501,391}, {507,408}, {518,421}, {536,421},
  {590,358}, {593,337}, {585,319}, {569,307}, {550,299}, {530,300}, {509,300}, {491,290}, {476,276}, {466,258},
  {447,193}, {468,189}, {488,193}, {506,206}, {524,217}, {544,224}, {566,223},
  {584,212}, {597,196}, {602,175}, {598,154}, {586,137}, {571,121},
};
inline constexpr Spot kWorld2Stars[] = {
  {163,363}, {157,345}, {143,331}, {141,311}, {156,299}, {172,286}, {181,269}, {173,250}, {157,239}, {137,236},
  { 53,207}, { 40,194}, { 30,179}, { 28,160}, { 33,143}, { 47,132}, { 61,119}, { 67,102}, { 76, 86}, { 88, 72},
  {133,119}, {137,136}, {147,150}, {161,160}, {177,166}, {194,168}, {211,165}, {226,157}, {237,146}, {244,133},
  {289, 95}, {305,106}, {313,124}, {308,143}, {297,159}, {282,172}, {270,188}, {263,206}, {268,224}, {284,236},
  {322,283}, {306,294}, {293,308}, {287,326}, {285,346}, {293,364}, {304,379}, {320,393}, {337,402}, {355,408},
  {439,412}, {458,414}, {478,415}, {497,413}, {517,408}, {534,401}, {550,390}, {563,375}, {572,358}, {580,340},
  {540,300}, {524,310}, {506,318}, {488,320}, {468,319}, {452,311}, {439,297}, {434,279}, {437,260}, {450,246},
  {499,192}, {511,177}, {514,159}, {502,145}, {483,141}, {464,143}, {446,146}, {427,153}, {409,151}, {392,142},
  {427, 88}, {439, 72}, {455, 60}, {475, 59}, {492, 68}, {504, 85}, {521, 94}, {541, 93}, {558, 82}, {571, 67},
};
inline constexpr Spot kWorld3Stars[] = {
  { 65,357}, { 91,360}, {112,366}, {133,370}, {153,368}, {173,361}, {188,347}, {192,327}, {182,309}, {165,298},
  {105,220}, { 86,218}, { 68,214}, { 51,205}, { 41,190}, { 46,172}, { 58,157}, { 73,145}, { 70,128}, { 58,119},
  { 90, 72}, {110, 72}, {130, 77}, {148, 89}, {162,103}, {171,121}, {180,140}, {192,157}, {205,172}, {222,184},
  {298,226}, {318,241}, {332,260}, {336,285}, {330,309}, {320,332}, {326,356}, {338,377}, {353,396}, {372,413},
};

inline constexpr World kWorlds[] = {
  {.index = 1, .width = 640, .machines = kWorld1Machines, .stars = kWorld1Stars,
   .chest = {70, 380}, .news = {142, 368}, .helicopter = {152, 338},
   .previous = {}, .next = Spot{562, 100}, .nextArrow = Spot{550, 111}},
  {.index = 2, .width = 640, .machines = kWorld2Machines, .stars = kWorld2Stars,
   .chest = {232, 200}, .news = {56, 327}, .helicopter = {66, 297},
   .previous = Spot{38, 383}, .next = Spot{596, 122}, .nextArrow = {}},
  {.index = 3, .width = 480, .machines = kWorld3Machines, .stars = kWorld3Stars,
   .chest = {216, 226}, .news = {227, 410}, .helicopter = {237, 380},
   .previous = Spot{84, 421}, .next = {}, .nextArrow = {}},
};
// clang-format on

}  // namespace catalogue
