#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/event/WEventDispatcher.h"
#include "services/shop/PurchaseLedger.h"
#include "services/shop/records/ShopProduct.h"

namespace tav {

struct ShopBeginPurchaseRes;
struct ShopConfig;
struct ShopServerReq;
struct ShopVerifyPurchaseReq;
struct ShopVerifyPurchaseRes;

/// The shop of one payment platform, and the road that every purchase takes: payment, verification by the game server,
/// delivery. A purchase that the player started ends in the verify-success callback, in the kept callback (paid, with
/// its proof kept for a later verification) or in the failed callback; what is delivered, and only once, the ledger
/// decides. Main thread only.
class ShopMan {
 public:
  using Sender = std::function<void(const ShopServerReq&)>;

  static constexpr int kNoDiscount = 100;

  ShopMan(const ShopMan&) = delete;
  ShopMan& operator=(const ShopMan&) = delete;

  /// Gives every supported manager the sender of its platform; stops with false at the first that has none.
  static bool setShopReqToServerCallbacks(const std::map<int, Sender>& senders);
  static ShopMan* getSupportedShopMan(int purchasePlatform);
  static ShopMan* getActiveShopMan(int purchasePlatform);
  /// Switches a manager without asking whether it can sell; the next activation check may undo it.
  static void activateShopMan(ShopMan* shop, bool active);
  static void activateShopMan(int purchasePlatform, bool active);
  /// Appends to `shops`, and tells whether that holds any manager afterwards.
  static bool getActiveShopMansWithProduct(const std::string& productId, std::vector<ShopMan*>& shops);
  static void getSupportedPurchasePlatforms(std::vector<int>& purchasePlatforms);
  static void setPlayerLevel(int level);
  static void checkActivateShopMans();
  static void checkUnfinishedPurchases();
  /// By purchase platform id.
  static const std::map<int, ShopMan*>& activeShopMans() { return _activeShopMans; }
  static int discountPercent() { return _discountPercent; }
  static void setDiscountPercent(int percent) { _discountPercent = percent; }
  /// Books the deliveries of every platform in the player's saved state from now on.
  static void openLedger(PurchaseLedger::Book book) { _ledger.open(std::move(book)); }

  /// Hands a begin answer to the active manager that it names. One for a platform that is not active ends that
  /// platform's wait.
  static void routeBeginAnswer(bool ok, const ShopBeginPurchaseRes* answer);
  /// Hands a verify answer to the supported manager that it names, active or not: the player has already paid.
  static void routeVerifyAnswer(bool ok, const ShopVerifyPurchaseRes* answer);
  /// A begin or verify request of the platform will get no usable answer. Ends its purchase if that waits for the
  /// server: as kept when the platform keeps its proof for a later verification, else as failed. The other platforms'
  /// purchases go on.
  static void onServerAnswerLost(int purchasePlatform);

  virtual void init() = 0;
  /// Installs a catalogue. One without products, or of another platform's class, is ignored.
  virtual void setShopConfig(const ShopConfig* config) = 0;
  virtual int getPurchasePlatform() const = 0;
  /// The coins to grant, in hundredths.
  virtual int64_t calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* answer, const ShopProduct* product,
                                                 int percent) const;

  /// The first product with that id, or null. It lives until the next catalogue arrives.
  const ShopProduct* getProduct(const std::string& productId) const;
  void checkActivate();
  void buyProduct(const ShopProduct* product);
  void onPostBuyProductSuccess(const std::string& productId, const std::string& receipt);
  void onPostBuyProductFailed(const std::string& productId);
  void onBeginPurchase(bool ok, const ShopBeginPurchaseRes* answer);
  void onVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* answer);
  /// Delivers the order that a good verdict concerns, if it is awaited and has not been delivered: `receipt` is the
  /// order that the verdict names, empty where the platform's verdicts name none.
  void onPostVerifyPurchaseSuccess(const ShopVerifyPurchaseRes* answer, const std::string& receipt);

  /// The catalogue in its order. It lives until the next catalogue arrives.
  const std::vector<const ShopProduct*>& products() const { return _products; }
  /// The number in each product's price text, by the product's index.
  const std::vector<double>& prices() const { return _prices; }
  const std::string& currency() const { return _currency; }
  /// The platform's picture, as the server names it; empty for the built-in one.
  const std::string& icon() const { return _icon; }

  static inline std::map<int, ShopMan*> _supportedShopMans;

  /// A product that this refuses fails before anything is paid, and is not delivered when its verdict comes.
  static inline std::function<bool(const ShopProduct&)> _canDeliverCallback;
  static inline std::function<void()> _buyProductStartCallback;
  static inline std::function<void(ShopMan*, const ShopProduct*, unsigned index, const std::string& receipt)>
      _postBuyProductSuccessCallback;
  /// `awaited` tells whether the player is waiting for this delivery, or the verdict came later, for a kept proof.
  static inline std::function<void(ShopMan*, const ShopVerifyPurchaseRes*, const ShopProduct*, unsigned index,
                                   const std::string& receipt, bool awaited)>
      _verifyPurchaseSuccessCallback;
  static inline std::function<void()> _buyProductFailedCallback;
  /// The purchase is paid and its proof kept, but the server has not confirmed it yet.
  static inline std::function<void()> _purchaseKeptCallback;

  Sender _shopReqToServerCallback;

 protected:
  /// What the player is waiting for.
  enum class Stage { kIdle, kPaying, kAskingServer };

  ShopMan() = default;
  ~ShopMan() = default;

  virtual void onActivate() {}
  virtual void onDeactivate() {}
  virtual bool canActivate() const;
  /// Starts the payment. `product` is one of `_products`, so it is of the platform's own class.
  virtual void doBuyProduct(const ShopProduct* product) = 0;
  virtual bool understandsBegin(const ShopBeginPurchaseRes& /*answer*/) const { return false; }
  virtual bool understandsVerify(const ShopVerifyPurchaseRes& answer) const = 0;
  /// The two hooks see only answers that the manager understands.
  virtual void onPostBeginPurchase(bool /*ok*/, const ShopBeginPurchaseRes* /*answer*/) {}
  virtual void onPostVerifyPurchase(bool /*ok*/, const ShopVerifyPurchaseRes* /*answer*/) {}
  virtual void doCheckUnfinishedPurchases() {}

  /// Has a member of the subclass called with each event of that type, for the rest of the run.
  template <class Self, class Event>
  void listen(WEventDispatcher* helper, std::string_view type, void (Self::*handler)(const Event&)) {
    helper->addEventListener(type, this, [self = static_cast<Self*>(this), handler](WEvent* event) {
      (self->*handler)(*static_cast<Event*>(event));
    });
  }

  /// Takes a non-empty list of products, which the subclass owns, and reads their prices and currency.
  void listProducts(std::vector<const ShopProduct*> products);
  /// Adds the country to `request` and hands it to the sender; false without one.
  bool sendToServer(ShopServerReq& request);
  /// Sends the proof of payment for `request.productId`, then reports the payment.
  void submitPayment(ShopVerifyPurchaseReq& request, const std::string& receipt);
  /// Ends a payment of `_buyingProduct`: submits the proof when it was paid, and fails the purchase when it was not.
  void finishPayment(bool paid, ShopVerifyPurchaseReq& request, const std::string& receipt);
  /// Whether the player has started to buy this product and has not been told the outcome yet.
  bool isBuying(const std::string& productId) const;
  /// The server refused the order that a verdict concerns, which the ledger then awaits no more.
  std::optional<PurchaseLedger::Order> forgetOrder(const ShopVerifyPurchaseRes& answer, const std::string& receipt);
  /// The delivery of the order is on disk with the goods.
  virtual void onDeliverySaved(const std::string& /*orderId*/) {}
  /// Whether the proof of the order stays on disk, to be sent again until the server has given its verdict.
  virtual bool keepsProof(const std::string& /*orderId*/) const { return false; }

  static inline std::map<int, ShopMan*> _activeShopMans;
  static inline int _playerLevel = 0;
  /// The coins that a purchase brings, in percent of the normal amount.
  static inline int _discountPercent = kNoDiscount;
  static inline PurchaseLedger _ledger;

  std::vector<const ShopProduct*> _products;
  std::vector<double> _prices;
  std::string _currency;
  std::string _icon;
  int _activeLevel = 0;
  /// The product of the latest purchase. A copy, because a new catalogue may arrive during the payment.
  std::optional<ShopProduct> _buyingProduct;
  /// The order of `_buyingProduct` whose proof went to the server.
  std::string _buyingOrder;
  Stage _stage = Stage::kIdle;

 private:
  std::optional<unsigned> indexOf(const std::string& productId) const;
  void failPurchase();
  /// No verdict will come for the purchase that the player waits for: it is kept when its proof is, else it failed.
  void endUnanswered();
};

}  // namespace tav
