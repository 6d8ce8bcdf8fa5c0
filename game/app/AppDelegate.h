#pragma once

#include "platform/engine/app/Application.h"

/// The game as its host sees it: hands the app's life cycle to the flow.
class AppDelegate final : public engine::Application {
 public:
  ~AppDelegate() override;

  engine::SurfaceFormat surfaceFormat() const override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
