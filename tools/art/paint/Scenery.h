#pragma once

#include "tools/art/paint/Canvas.h"

namespace art {

// Pieces of landscape, to be painted from the back to the front. Trees and rocks stand on `foot`.

void sun(Canvas& canvas, Point center, double radius, Color color = 0xffe680);
void moon(Canvas& canvas, Point center, double radius);
void starrySky(Canvas& canvas, Rect area, unsigned seed = 1);
void cloud(Canvas& canvas, Point center, double width, Color color = kWhite);

/// Land whose crest rolls `crests` times through the top `relief` points of `area`, filled down to its bottom.
Path rollingLand(Rect area, double relief, int crests, unsigned seed);
/// That land painted, with light along its crest: meadows, dunes, snowfields.
void hills(Canvas& canvas, Rect area, double relief, Color color, unsigned seed = 1);
/// One peak that fills `box`, with a cap of the colour `cap` unless that is clear.
void mountain(Canvas& canvas, Rect box, Color color, Color cap = kWhite);
void mountainRange(Canvas& canvas, Rect area, int peaks, Color color, Color cap = kWhite, unsigned seed = 1);
/// Open water with glints, lighter at the horizon.
void water(Canvas& canvas, Rect area, Color color, unsigned seed = 1);
/// A scalloped wave along the top of `area`, with foam on it.
void wave(Canvas& canvas, Rect area, double length, Color color);

void pine(Canvas& canvas, Point foot, double height, Color color = 0x1f8a4c, bool snowy = false);
void tree(Canvas& canvas, Point foot, double height, Color color = 0x4cb944);
/// `lean` moves the crown sideways, as a fraction of the height.
void palm(Canvas& canvas, Point foot, double height, double lean = 0.15, Color color = 0x2fa84a);
void bush(Canvas& canvas, Point foot, double width, Color color = 0x3da63f);
void rock(Canvas& canvas, Point foot, double width, Color color = 0x8f96a8);
/// A tuft of blades; tall ones serve as reeds and seaweed.
void grass(Canvas& canvas, Point foot, double height, Color color = 0x3da63f);

}  // namespace art
