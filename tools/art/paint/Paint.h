#pragma once

// Everything that a group of pictures paints with.

#include "tools/art/paint/Album.h"
#include "tools/art/paint/Effects.h"
#include "tools/art/paint/Kit.h"
#include "tools/art/paint/Lettering.h"
#include "tools/art/paint/Scatter.h"
#include "tools/art/paint/Scenery.h"
#include "tools/art/paint/Sticker.h"
#include "tools/art/paint/Table.h"
