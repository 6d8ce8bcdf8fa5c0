#pragma once

#include "core/event/WEventDispatcher.h"
#include "core/ui/ModalLayer.h"
#include "platform/engine/base/Immortal.h"

namespace tav {

inline constexpr char kEventTypeIndicatorStop[] = "kEventTypeIndicatorStop";

/// The one busy indicator: a modal layer that holds a spinner and a text while the game waits.
/// Without a current indicator, stop, setLabel and setTimeout do nothing.
class IndicatorLayer : public ModalLayer {
 public:
  /// Replaces the current indicator. Either node may be null; `second` turns when `spin` is set.
  /// A null parent means the running scene.
  static void start(const engine::Ref<Node>& first, const engine::Ref<Node>& second, Node* parent, bool spin,
                    engine::Color color);
  static void stop();
  static bool isShowing() { return _currentIndicator != nullptr; }

  static void setLabel(const engine::Ref<Node>& label);
  /// Stops the indicator after that time; up to 0.01 s cancels a pending time-out instead.
  static void setTimeout(float seconds);
  /// The callback hears of the next indicator that goes away, and of no later one.
  static void addStopListener(const void* listener, WEventDispatcher::Callback callback, int priority);

  ~IndicatorLayer() override;

 protected:
  void onExit() override;

 private:
  void init(const engine::Ref<Node>& first, const engine::Ref<Node>& second, bool spin, engine::Color color);
  void announceStop();

  static inline IndicatorLayer* _currentIndicator = nullptr;
  /// Where kEventTypeIndicatorStop is raised; it outlives every indicator.
  static inline engine::Immortal<WEventDispatcher> _stopEd;
  bool _stopAnnounced = false;
};

}  // namespace tav
