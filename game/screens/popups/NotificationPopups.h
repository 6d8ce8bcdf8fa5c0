#pragma once

#include "game/data/tuning/Notification.h"
#include "game/screens/common/Popup.h"

/// What differs between the three looks of a server's message.
struct NotificationLayout {
  const char* background;
  const char* header;
  /// Whether the message's own title, when it has one, takes the header's place.
  bool showsTitle;
  const char* logo;
  float messageSize;
  engine::Size messageBox;
  /// From the panel's centre.
  engine::Vec2 messageOffset;
  /// From the middle of the panel's bottom edge.
  engine::Vec2 buttonOffset;
};

// clang-format off
inline constexpr NotificationLayout kPlainNotification
    {"ui/main/christ_discount_bg.png", "ui/main/news.png",             true,  nullptr,                            16, {220, 100}, {0, 10},  {0, 35}};
inline constexpr NotificationLayout kNewYearNotification
    {"ui/main/new_year_bg.png",        "ui/main/new_year.png",         false, nullptr,                            15, {170, 80},  {40, 13}, {25, 37}};
inline constexpr NotificationLayout kDiscountNotification
    {"ui/main/christ_discount_bg.png", "ui/main/christ_sale_logo.png", false, "ui/main/christ_discount_logo.png", 16, {185, 100}, {25, 10}, {0, 37}};
// clang-format on

/// A server's message with one button. It holds a copy, because the server may withdraw the message meanwhile.
template <const NotificationLayout& Layout>
class NotificationPopupOf : public Popup<NotificationPopupOf<Layout>> {
 public:
  explicit NotificationPopupOf(NotificationConfig config) : _config(std::move(config)) {}

 private:
  void initUI() override;
  void actionBtnCallBack();

  NotificationConfig _config;
};

using NotificationPopup = NotificationPopupOf<kPlainNotification>;
using NewYearNotifyPopup = NotificationPopupOf<kNewYearNotification>;
using DiscountNotifPopup = NotificationPopupOf<kDiscountNotification>;
