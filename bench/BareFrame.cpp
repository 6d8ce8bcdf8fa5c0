/*
 * Times the drawing of one fixed scene without a window. The scene is built, made the director's
 * current one and updated once before timing starts, so the timed loop holds nothing but
 * desktop::renderFrame. One frame drawn ahead of the loop supplies the draw call counter.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "platform/desktop/Headless.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/scene/Sprite.h"

namespace {

using namespace engine;

// Red and green wrap at alpha and so stay below it: with alpha 160, column 170 gets red 10. Alpha
// must not be 0, since it is the divisor.
Ref<SpriteFrame> gradient(int width, int height, uint8_t alpha) {
  Image image{width, height};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.pixels.push_back({static_cast<uint8_t>(x % alpha), static_cast<uint8_t>(y % alpha), 0, alpha});
    }
  }
  return make<SpriteFrame>("gradient", make<Texture>(std::move(image)));
}

/// What the engine and the GL cost without any game: a backdrop, a veil over it and 150 translucent sprites.
void bareFrame(benchmark::State& state) {
  constexpr int kSpriteCount = 150;
  constexpr int kSpriteSide = 100;
  constexpr uint8_t kTranslucent = 160;

  Director& director = *Director::getInstance();
  // The engine's own view and scale, whatever a game in this process has set.
  director.view() = {};
  director.setContentScale(1);
  const Size window = director.winSize();
  const auto scene = make<Scene>();
  const auto add = [&](const Ref<SpriteFrame>& frame, Vec2 position) {
    Sprite* sprite = scene->addChild(make<Sprite>(frame));
    sprite->setScale(director.contentScale());
    sprite->setPosition(position);
  };
  for (const uint8_t alpha : {kOpaque, kTranslucent}) {
    add(gradient(static_cast<int>(window.width), static_cast<int>(window.height), alpha), window.center());
  }

  // One frame serves all the small sprites, so they share a single texture.
  const Ref<SpriteFrame> picture = gradient(kSpriteSide, kSpriteSide, kTranslucent);
  // Left at its default seed, the generator gives the same sequence in every run, so runs draw the
  // same layout.
  std::mt19937 random;
  std::uniform_real_distribution<float> across(kSpriteSide / 2.0F, window.width - kSpriteSide / 2.0F);
  std::uniform_real_distribution<float> up(kSpriteSide / 2.0F, window.height - kSpriteSide / 2.0F);
  for (int count = 0; count < kSpriteCount; ++count) add(picture, {across(random), up(random)});

  director.replaceScene(scene);
  director.update(0);
  state.counters["drawCalls"] = desktop::renderFrame();
  for ([[maybe_unused]] auto iteration : state) desktop::renderFrame();
}

BENCHMARK(bareFrame)->Name("Frame/Bare")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
