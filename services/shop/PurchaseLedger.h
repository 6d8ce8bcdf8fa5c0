#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tav {

/// The one account of paid orders, for every platform: those whose proof has gone to the server and that a good
/// verdict may still deliver, and those that have been delivered. An order is delivered once, in this run or any
/// later one, and only when this client sent its proof; a verdict for anything else grants nothing. Main thread only.
class PurchaseLedger {
 public:
  /// Where the player's saved state keeps the delivered orders, beside the goods, so that a kill at any moment leaves
  /// both or neither.
  struct Book {
    std::function<bool(const std::string& entry)> contains;
    std::function<void(const std::string& entry)> enter;
    /// Writes the player's state; true once it is on disk.
    std::function<bool()> save;
  };

  /// A paid order.
  struct Order {
    int purchasePlatform = 0;
    std::string productId;
    /// The platform's own id of the order; empty where the platform gives none, as carrier billing does.
    std::string id;

    bool operator==(const Order&) const = default;
  };

  /// Until a book is opened, deliveries are remembered for the run only.
  PurchaseLedger();

  void open(Book book);

  /// The proof of `order` goes to the server, now or at a later handshake. An order with an id is awaited once.
  void expect(const Order& order);
  /// The awaited order that a verdict for the product concerns: the one that the verdict names, or, where it names
  /// none, the oldest of the product. Orders that have been delivered are passed over.
  std::optional<Order> find(int purchasePlatform, const std::string& productId, const std::string& orderId) const;
  /// The awaited order of that id, whatever product it was for.
  std::optional<Order> find(int purchasePlatform, const std::string& orderId) const;
  /// No verdict will deliver the order any more.
  void forget(const Order& order);

  bool isDelivered(const Order& order) const;
  /// Books the order as delivered in the player's state, which is about to receive the goods, and stops awaiting it.
  void enter(const Order& order);
  /// Writes the player's state; true once the book is on disk.
  bool save() const { return _book.save(); }

 private:
  static std::string entryOf(const Order& order);

  Book _book;
  std::vector<Order> _awaited;
};

}  // namespace tav
