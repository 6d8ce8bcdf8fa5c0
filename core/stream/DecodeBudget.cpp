#include "core/stream/DecodeBudget.h"

namespace tav {
namespace {

struct OpenBudget {
  int scopes = 0;
  size_t used = 0;
  bool spent = false;
};

thread_local OpenBudget current;

}  // namespace

DecodeBudget::Scope::Scope() {
  if (current.scopes++ == 0) current = {.scopes = 1};
}

DecodeBudget::Scope::~Scope() { --current.scopes; }

bool DecodeBudget::Scope::isNested() const { return current.scopes > 1; }

void DecodeBudget::Scope::check() const {
  if (current.spent) throw DecodeBudgetExceeded();
}

bool DecodeBudget::take(size_t bytes) {
  if (current.scopes == 0) return true;
  if (current.spent || bytes > kBytes - current.used) {
    current.spent = true;
    return false;
  }
  current.used += bytes;
  return true;
}

void DecodeBudget::spend(size_t bytes) {
  if (!take(bytes)) throw DecodeBudgetExceeded();
}

bool DecodeBudget::isSpent() { return current.scopes > 0 && current.spent; }

size_t DecodeBudget::used() { return current.scopes == 0 ? 0 : current.used; }

}  // namespace tav
