#pragma once

#include <cstddef>
#include <stdexcept>

namespace tav {

/// Thrown where a decoder would build more than the budget of its message allows.
struct DecodeBudgetExceeded : std::runtime_error {
  DecodeBudgetExceeded() : std::runtime_error("the message builds more than its budget allows") {}
};

/// What the decoding of one message may build, in bytes, so that a short hostile text cannot claim more memory than
/// a long honest one. The JSON texts that it parses draw their length and a share for each value, and the records
/// that it makes, the elements that their containers read and the members that their reads leave behind draw their
/// size. Once overspent, the budget stays so for the rest of the message.
///
/// A coder opens a scope for each text that it decodes. Decoders that run inside it, for a message that carries
/// messages or a gift that carries its operations as texts, share its budget. Outside a scope nothing is counted.
class DecodeBudget {
 public:
  /// Some ten times what the longest message, the server information, builds.
  static constexpr size_t kBytes = size_t{8} << 20;

  /// Opens a budget on this thread, or joins the one that is open.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Whether it joined a scope that was open.
    bool isNested() const;
    /// Throws DecodeBudgetExceeded when the budget is overspent, even where a decoder inside swallowed that.
    void check() const;
  };

  /// Takes `bytes` from the open budget; false when that overspends it.
  static bool take(size_t bytes);
  /// As take(), but throws DecodeBudgetExceeded in place of false.
  static void spend(size_t bytes);
  static bool isSpent();
  /// What the open scope has taken so far; 0 outside a scope.
  static size_t used();
};

}  // namespace tav
