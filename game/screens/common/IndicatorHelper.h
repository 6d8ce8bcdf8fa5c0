#pragma once

#include <string>

#include "core/ui/IndicatorLayer.h"

/// The busy indicator in the game's own look: a turning sign with a line of text beneath it.
class IndicatorHelper {
 public:
  /// On the running scene when `parent` is null; in that case one that is showing stays and only loses its time-out.
  static void start(engine::Node* parent = nullptr);
  static void stop() { tav::IndicatorLayer::stop(); }
  static bool isShowing() { return tav::IndicatorLayer::isShowing(); }

  static void setLabel(const std::string& text, engine::Color color);
  static void setTimeout(float seconds) { tav::IndicatorLayer::setTimeout(seconds); }
  static void cancelTimeout() { setTimeout(0); }
  static void addStopListener(const void* listener, tav::WEventDispatcher::Callback callback, int priority) {
    tav::IndicatorLayer::addStopListener(listener, std::move(callback), priority);
  }
};
