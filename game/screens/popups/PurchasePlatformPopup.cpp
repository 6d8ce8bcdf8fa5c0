/*
 * Lists the active shops as a column of icon buttons and opens the one that is tapped. initUI asks
 * iconOf for each shop's picture and skips a shop without one; choiceBtnCallBack turns the tapped
 * id back into a shop.
 */
#include "game/screens/popups/PurchasePlatformPopup.h"

#include <algorithm>

#include "core/app/PlatformIds.h"
#include "core/res/Localization.h"
#include "game/flow/LogicMan.h"
#include "platform/engine/resource/FileUtils.h"
#include "services/shop/ShopMan.h"

using namespace engine;
using tav::PurchasePlatform;

namespace {

/// Empty for a platform that gets no button. The server's own choice must stay inside the icons' folder.
std::string iconOf(const tav::ShopMan& shop) {
  // The shop's own icon takes precedence; the switch is reached only when its path is refused.
  if (isSafeRelativePath(shop.icon())) return shop.icon();
  switch (shop.getPurchasePlatform()) {
    case PurchasePlatform::kGooglePlay: return "googlewallet.png";
    case PurchasePlatform::kMOLPointsWallet: return "molwallet.png";
    case PurchasePlatform::kMOLPointsCard: return "molcard.png";
    case PurchasePlatform::kMyCard: return "mycard.png";
    case PurchasePlatform::kFortumo: return "fortumo.png";
    case PurchasePlatform::kBShark: return "bshark.png";
    default: return "";
  }
}

}  // namespace

void PurchasePlatformPopup::initUI() {
  const std::string folder = "ui/purchaseplatform/";
  const auto& shops = tav::ShopMan::activeShopMans();
  // The background follows the number of shops, held between 4 and 7: two shops use bg_4.png, nine
  // use bg_7.png.
  Sprite* panel = addPanel(folder + "bg_" + std::to_string(std::clamp<size_t>(shops.size(), 4, 7)) + ".png");
  const auto [width, height] = panel->contentSize();
  ui::addText(panel, tav::localized("purchasepopup.title"), ui::bold(16).within(170), {width / 2, height - 14});

  float y = height - 51;
  for (const auto& [id, shop] : shops) {
    const std::string icon = iconOf(*shop);
    if (icon.empty()) continue;
    ui::addButton(panel, {folder + icon}, {width / 2, y}, [this, id = id] { choiceBtnCallBack(id); });
    // Reached only after a button is added, so a skipped shop leaves no gap.
    y -= 46;
  }
  addCloseButton(panel, {280, height - 6});
}

void PurchasePlatformPopup::choiceBtnCallBack(int purchasePlatform) {
  quit();
  // Looked up anew by id, because the shop may have stopped being active since the buttons were
  // made; in that case nothing opens.
  if (tav::ShopMan* shop = tav::ShopMan::getActiveShopMan(purchasePlatform)) LogicMan::getInstance()->openShop(shop);
}
