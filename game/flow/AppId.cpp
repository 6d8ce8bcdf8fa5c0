/*
 * Looks up an edition's names by using the app id as an index into one table, so both getters
 * share a single range check.
 */
#include "game/flow/AppId.h"

#include <iterator>

namespace {

struct Edition {
  std::string_view name;
  std::string_view key;
};

// A row's position is its app id: id 3 gives DesertSlots.
constexpr Edition kEditions[] = {
    {"AmberHallSlots", "amberhallslots"}, {"SlotsVoyage", "slotsvoyage"}, {"SlotsVoyageGrand", "slotsvoyagegrand"},
    {"DesertSlots", "desertslots"},       {"SlotsHaven", "slotshaven"},   {"SlotsFever", "slotsfever"},
    {"TrueSlots", "trueslots"},
};

Edition editionOf(int appId) { return appId >= 0 && appId < std::ssize(kEditions) ? kEditions[appId] : Edition{}; }

}  // namespace

std::string_view AppId::getAppName(int appId) { return editionOf(appId).name; }

std::string_view AppId::getEditionKey(int appId) { return editionOf(appId).key; }
