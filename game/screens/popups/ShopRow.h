#pragma once

#include "game/screens/common/Ui.h"
#include "services/shop/records/ShopProduct.h"

inline constexpr engine::Size kShopRowSize{253, 53};

/// Writes a product into its row of the shop: the check box, the goods and the price.
void fillShopRow(engine::Node* row, const tav::ShopProduct& product, int discountPercent);
