/*
 * Holds the process's one AppContext, made on the first call.
 */
#include "platform/ndk/AppContext.h"

#include "platform/engine/base/Immortal.h"

namespace ndk {

AppContext& appContext() {
  static engine::Immortal<AppContext> context;
  return *context;
}

}  // namespace ndk
