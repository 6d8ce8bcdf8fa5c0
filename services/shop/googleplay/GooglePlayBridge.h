#pragma once

#include <string>
#include <vector>

#include "services/shop/googleplay/GooglePlayPurchase.h"

void tav_android_googleiab_init(bool debugLogging);
void tav_android_googleiab_queryInventory(const std::vector<std::string>& consumableIds,
                                          const std::vector<std::string>& subscriptionIds);
void tav_android_googleiab_purchase(const std::string& productId, const std::string& itemType,
                                    const std::string& developerPayload);
void tav_android_googleiab_consume(const tav::GooglePlayPurchase& purchase);
