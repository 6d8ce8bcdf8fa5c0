#include "core/stream/DecodeBudget.h"

namespace tav {
namespace {

struct OpenBudget {
  int scopes = 0;
  size_t used = 0;
  bool spent = false;
};

thread_local OpenBudget open;

}  // namespace

DecodeBudget::Scope::Scope() {
  if (open.scopes++ == 0) open = {.scopes = 1};
}

DecodeBudget::Scope::~Scope() { --open.scopes; }

bool DecodeBudget::Scope::isNested() const { return open.scopes > 1; }

void DecodeBudget::Scope::check() const {
  if (open.spent) throw DecodeBudgetExceeded();
}

bool DecodeBudget::take(size_t bytes) {
  if (open.scopes == 0) return true;
  if (open.spent || bytes > kBytes - open.used) {
    open.spent = true;
    return false;
  }
  open.used += bytes;
  return true;
}

void DecodeBudget::spend(size_t bytes) {
  if (!take(bytes)) throw DecodeBudgetExceeded();
}

bool DecodeBudget::isSpent() { return open.scopes > 0 && open.spent; }

size_t DecodeBudget::used() { return open.scopes == 0 ? 0 : open.used; }

}  // namespace tav
