#pragma once

#include "core/event/WEventDispatcher.h"
#include "platform/engine/widget/Menu.h"

namespace tav {

inline constexpr char kEventTypeStepSliderChanged[] = "kEventTypeStepSliderChanged";

enum class StepSliderOrientation { kHorizontal, kVertical };

class StepSlider;

/// A slider's thumb: a menu of one item that also hands its touches to the slider.
class StepSliderThumbBtn : public engine::Menu {
 public:
  StepSliderThumbBtn(const engine::Ref<engine::MenuItem>& thumbItem, StepSlider& slider);
  static engine::Ref<StepSliderThumbBtn> create(const engine::Ref<engine::MenuItem>& thumbItem, StepSlider& slider) {
    return engine::make<StepSliderThumbBtn>(thumbItem, slider);
  }

 protected:
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;

 private:
  StepSlider& _slider;
};

/// A slider whose thumb moves freely but whose value is one of a few steps, to which the thumb snaps when it is let
/// go. It raises kEventTypeStepSliderChanged on itself for every change of step.
class StepSlider : public engine::Node, public WEventDispatcher {
 public:
  static engine::Ref<StepSlider> create(StepSliderOrientation orientation, int stepCount, const std::string& trackImage,
                                        const std::string& thumbNormalImage, const std::string& thumbSelectedImage);
  /// For a track of any other kind, such as a nine-slice sprite.
  static engine::Ref<StepSlider> create(StepSliderOrientation orientation, int stepCount,
                                        const engine::Ref<Node>& track, const std::string& thumbNormalImage,
                                        const std::string& thumbSelectedImage);
  /// The slider takes the size of `track`. It has at least two steps.
  void init(StepSliderOrientation orientation, int stepCount, const engine::Ref<Node>& track,
            const engine::Ref<engine::MenuItem>& thumbItem);

  int currentStep() const { return _currentStep; }
  engine::Vec2 getCurStepPos() const;
  /// Keeps the thumb's range that far from the two ends of the track. It does not move the thumb.
  void setThumbPosOffset(float startOffset, float endOffset);

  virtual void onStepChanged() { dispatchEvent(kEventTypeStepSliderChanged); }

 private:
  friend class StepSliderThumbBtn;

  void grab(const engine::Touch& touch);
  void drag(const engine::Touch& touch);
  void drop(const engine::Touch& touch);

  float along(engine::Vec2 point) const;
  /// `point`, moved along the axis to `coordinate`.
  engine::Vec2 slidTo(engine::Vec2 point, float coordinate) const;
  float stepCoordinate() const { return _minimum + _stepLength * static_cast<float>(_currentStep); }

  StepSliderOrientation _orientation = StepSliderOrientation::kHorizontal;
  int _stepCount = 0;
  float _minimum = 0;
  float _maximum = 0;
  float _stepLength = 0;
  int _currentStep = 0;
  engine::Ref<StepSliderThumbBtn> _thumb;
  float _lastTouch = 0;
};

}  // namespace tav
