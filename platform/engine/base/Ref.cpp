/*
 * Deletes a counted object through its virtual destructor once release() drops the last reference.
 */
#include "platform/engine/base/Ref.h"

namespace engine {

void RefCounted::destroy() { delete this; }

}  // namespace engine
