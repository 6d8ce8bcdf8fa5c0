#pragma once

namespace tav {

/// Why a socket connection has ended.
enum CloseReason : int {
  kStillOpen,
  kClosedByPeer,
  /// The frames that were queued before are still written.
  kClosedByRequest,
  /// Connecting, reading or writing has failed, or a frame was invalid.
  kClosedByError,
};

}  // namespace tav
