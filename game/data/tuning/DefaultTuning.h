#pragma once

#include "game/data/tuning/ServerConfig.h"

/// The tuning that the game plays on until the server sends its own.
ServerConfig defaultTuning();
