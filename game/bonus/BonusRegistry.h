#pragma once

/// Hands ConfigMan the factory of each of the catalogue's bonus games, under the id by which the machines look it up.
void initBonusConfigs();
