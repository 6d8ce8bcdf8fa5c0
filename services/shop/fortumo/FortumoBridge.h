#pragma once

#include <string>

void tav_android_fortumo_init(const std::string& serviceId, const std::string& inAppSecret, bool debugLogging);
void tav_android_fortumo_pay(int productType, const std::string& displayName, const std::string& productId,
                             const std::string& price, const std::string& currency, float creditFactor, int iconId);
