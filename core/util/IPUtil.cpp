#include "core/util/IPUtil.h"

#include <arpa/inet.h>

namespace tav {

bool IPUtil::isPrivateIp(const std::string& text) {
  in_addr address{};
  return inet_pton(AF_INET, text.c_str(), &address) == 1 && isPrivateIp(address);
}

bool IPUtil::isPrivateIp(in_addr address) {
  const uint32_t bits = ntohl(address.s_addr);
  const uint32_t first = bits >> 24;
  const uint32_t second = (bits >> 16) & 0xFF;
  return first == 10 || (first == 172 && second >= 16 && second <= 31) || (first == 192 && second == 168);
}

}  // namespace tav
