#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "core/stream/Protocol.h"

namespace tav {

/// Handles the received records of the type ids that it is registered for, on the main thread.
class Processor {
 public:
  virtual ~Processor() = default;

  /// The processor registered for `id`, or null.
  static const Processor* getProcessor(int id);

  /// `record` is of the kind registered for its id, and gone after the call.
  virtual void process(Protocol* record) const = 0;
};

/// A processor whose records are all a `Message`.
template <class Message>
class ProcessorOf : public Processor {
 public:
  void process(Protocol* record) const final { handle(static_cast<Message&>(*record)); }

 private:
  virtual void handle(Message& message) const = 0;
};

/// Registers a processor by being constructed, in place of any earlier one of that id. Meant for static objects:
///
///   const tav::ProcessorRegister kNews({kS2CNews, kS2COldNews}, std::make_shared<S2CNewsProcessor>());
struct ProcessorRegister {
  using Map = std::map<int, std::shared_ptr<const Processor>>;

  ProcessorRegister(int id, std::shared_ptr<const Processor> processor) { getMap()[id] = std::move(processor); }

  template <size_t count>
  ProcessorRegister(const int (&ids)[count], const std::shared_ptr<const Processor>& processor) {
    for (const int id : ids) getMap()[id] = processor;
  }

  static Map& getMap();
};

}  // namespace tav
