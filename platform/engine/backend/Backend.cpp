/*
 * Creates the one Backend at first use and shares it by reference.
 */
#include "platform/engine/backend/Backend.h"

#include "platform/engine/base/Immortal.h"

namespace engine {

Backend& backend() {
  static Immortal<Backend> instance;
  return *instance;
}

}  // namespace engine
