#pragma once

#include <map>

#include "game/data/tuning/Notification.h"

namespace engine {
class Node;
}

/// The moments at which a notification may appear; `NotificationConfig::notifyTiming` is a set of them.
enum NotificationTiming { kNotifyOnLaunch = 1, kNotifyOnActive = 2, kNotifyOnEnterMap = 4 };

/// Keeps the server's messages, greetings and offers, and shows each as often as its limits allow. How often that has
/// been is saved with the player. A null `parent` stands for the current scene.
class NotificationMan {
 public:
  static NotificationMan* getInstance();

  void addNotificationConfig(const Notification& notification);
  /// Forgets its history too.
  void removeNotification(int notifyId);
  /// By notification id.
  const std::map<int, NotificationConfig>& configs() const { return _configs; }
  /// The one that carries the discount found by the last LogicMan::checkDiscount, or null.
  const NotificationConfig* discountNotification() const;

  void notifyOnLaunch(engine::Node* parent) { checkNotify(kNotifyOnLaunch, parent); }
  void notifyOnActive(engine::Node* parent) { checkNotify(kNotifyOnActive, parent); }
  void notifyOnEnterMap(engine::Node* parent) { checkNotify(kNotifyOnEnterMap, parent); }
  /// Shows nothing until the server's time is known.
  void checkNotify(NotificationTiming timing, engine::Node* parent);

  bool checkEffective(const NotificationConfig& config) const;
  void doNotify(const NotificationConfig& config, engine::Node* parent);
  /// What the button of its popup does.
  void performAction(const NotificationConfig& config);

 private:
  std::map<int, NotificationConfig> _configs;
};
