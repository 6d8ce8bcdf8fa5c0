#include "game/screens/common/CountUpLabel.h"

#include <algorithm>
#include <utility>

#include "core/util/Time.h"
#include "game/data/Coins.h"
#include "game/screens/common/ShowUtils.h"

namespace {

constexpr int64_t kCountMilliseconds = 1000;
constexpr char kCountTimer[] = "count";

}  // namespace

CountUpLabel::CountUpLabel(const ui::TextStyle& style) : Text("", style) { write(0); }

void CountUpLabel::showAmount(int64_t amount, bool animate) {
  if (std::exchange(_target, amount) == amount) return;
  if (!animate) {
    write(amount);
    return;
  }
  _start = _displayed;
  _startTime = _lastTickTime = tav::Time::getTimeInMilliSeconds();
  scheduleEveryFrame(kCountTimer, [this](float) { tickShowCoin(); });
  tickShowCoin();
}

void CountUpLabel::tickShowCoin() {
  if (_displayed == _target) {
    unschedule(kCountTimer);
    return;
  }
  const int64_t now = tav::Time::getTimeInMilliSeconds();
  if (now - _startTime >= kCountMilliseconds || now < _lastTickTime) {
    write(_target);
    return;
  }

  const int64_t elapsed = now - std::exchange(_lastTickTime, now);
  int64_t step = mulDiv(std::abs(_target - _start), elapsed, kCountMilliseconds);
  // Steps of whole tens would leave the last digit standing still.
  if (step % 10 == 0) ++step;
  step = std::min(step, std::abs(_target - _displayed));
  write(_target > _displayed ? _displayed + step : _displayed - step);
}

void CountUpLabel::write(int64_t amount) {
  _displayed = amount;
  show(ShowUtils::showCoin(amount, "", /*forceCents=*/true));
}
