#include "core/stream/Processor.h"

#include "platform/engine/base/Immortal.h"

namespace tav {

const Processor* Processor::getProcessor(int id) {
  const ProcessorRegister::Map& processors = ProcessorRegister::getMap();
  const auto entry = processors.find(id);
  return entry == processors.end() ? nullptr : entry->second.get();
}

ProcessorRegister::Map& ProcessorRegister::getMap() {
  static engine::Immortal<Map> instance;
  return *instance;
}

}  // namespace tav
