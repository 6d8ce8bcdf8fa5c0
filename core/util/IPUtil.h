#pragma once

#include <netinet/in.h>

#include <string>

namespace tav {

/// Tells the IPv4 addresses of 10/8, 172.16/12 and 192.168/16 from all others, loopback among those.
struct IPUtil {
  /// Text that is no dotted address is not private.
  static bool isPrivateIp(const std::string& text);
  static bool isPrivateIp(in_addr address);
};

}  // namespace tav
