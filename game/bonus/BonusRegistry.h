#pragma once

/// Hands the twenty games' factories to ConfigMan, where the machines look them up by id.
void initBonusConfigs();
