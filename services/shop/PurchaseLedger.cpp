#include "services/shop/PurchaseLedger.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "core/app/PlatformIds.h"

namespace tav {

PurchaseLedger::PurchaseLedger() {
  auto entries = std::make_shared<std::set<std::string>>();
  _book = {
      .contains = [entries](const std::string& entry) { return entries->contains(entry); },
      .enter = [entries](const std::string& entry) { entries->insert(entry); },
      .save = [] { return true; },
  };
}

void PurchaseLedger::open(Book book) { _book = std::move(book); }

std::string PurchaseLedger::entryOf(const Order& order) {
  // Google Play's orders were booked bare before any other platform had a book; the others carry their platform, so
  // that the ids of two platforms cannot meet.
  if (order.purchasePlatform == PurchasePlatform::kGooglePlay) return order.id;
  return std::to_string(order.purchasePlatform) + ":" + order.id;
}

void PurchaseLedger::expect(const Order& order) {
  if (!order.id.empty() && std::ranges::find(_awaited, order) != _awaited.end()) return;
  _awaited.push_back(order);
}

std::optional<PurchaseLedger::Order> PurchaseLedger::find(int purchasePlatform, const std::string& productId,
                                                          const std::string& orderId) const {
  for (const Order& order : _awaited) {
    const bool concerned = order.purchasePlatform == purchasePlatform && order.productId == productId &&
                           (orderId.empty() || order.id == orderId);
    if (concerned && !isDelivered(order)) return order;
  }
  return std::nullopt;
}

std::optional<PurchaseLedger::Order> PurchaseLedger::find(int purchasePlatform, const std::string& orderId) const {
  for (const Order& order : _awaited) {
    if (order.purchasePlatform == purchasePlatform && order.id == orderId && !isDelivered(order)) return order;
  }
  return std::nullopt;
}

void PurchaseLedger::forget(const Order& order) {
  const auto awaited = std::ranges::find(_awaited, order);
  if (awaited != _awaited.end()) _awaited.erase(awaited);
}

bool PurchaseLedger::isDelivered(const Order& order) const {
  // An order without an id can be named by no later verdict, so only its place among the awaited ones counts.
  return !order.id.empty() && _book.contains(entryOf(order));
}

void PurchaseLedger::enter(const Order& order) {
  forget(order);
  if (!order.id.empty()) _book.enter(entryOf(order));
}

}  // namespace tav
