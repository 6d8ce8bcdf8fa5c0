#pragma once

namespace catalogue {

/// A sector of the chest's and the meteor's wheel. Angles are degrees anticlockwise from twelve o'clock.
struct ChestSector {
  /// Its entry in the tuning's payouts and weights.
  int payout;
  int start;
  int width;
};

inline constexpr ChestSector kChestSectors[] = {{1, 0, 80},   {3, 80, 40},  {0, 120, 120},
                                                {5, 240, 20}, {2, 260, 60}, {4, 320, 40}};

}  // namespace catalogue
