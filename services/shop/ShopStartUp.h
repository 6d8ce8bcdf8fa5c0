#pragma once

#include <set>

namespace tav {

/// Registers and starts the manager of each listed platform that has one. Google Play is offered at once; the others
/// wait for their catalogue.
void startShopMans(const std::set<int>& purchasePlatforms);

}  // namespace tav
