#pragma once

#include "game/data/tuning/LotteryConfig.h"
#include "game/screens/common/Popup.h"

inline constexpr char kEventTypeConfirm[] = "kEventTypeConfirm";

/// A closed gift that holds one prize, drawn when it is opened: coins or items to take, or a product on offer.
class LotteryPopup : public Popup<LotteryPopup, tav::ModalLayer> {
 public:
  explicit LotteryPopup(int lotteryId) : Popup(/*popIn=*/true) { setLotteryId(lotteryId); }

  /// Centres a picture on the panel's top edge.
  void setTitleSprite(const std::string& path);

 private:
  void setLotteryId(int lotteryId);
  void initUI() override;
  void addLotteryCloseButton();
  void openGift(engine::Node* closedGift);
  void showReward();
  void showCoins(int64_t amount);
  /// False for an item that cannot be shown.
  bool showItem(int itemId, int64_t count);
  void showOffer();
  void addClaimButton(const char* picture, const std::string& caption, ui::Callback callback);

  void takeBtnCallBack();
  void buyBtnCallBack();
  void markClaimed(const char* textKey);
  void closeBtnCallBack() override;

  /// Empty when there is no such lottery.
  LotteryConfig _lottery;
  LotteryReward _reward;
  engine::Sprite* _panel = nullptr;
  ui::CaptionedButton _claim{};
  bool _askBeforeClose = false;
};

/// Asks whether to give up an unclaimed prize, and raises kEventTypeConfirm on itself if so.
class LotteryClosePopup : public Popup<LotteryClosePopup>, public tav::WEventDispatcher {
 private:
  void initUI() override;
};
