#include <gtest/gtest.h>

#include "core/util/IPUtil.h"

namespace tav {
namespace {

TEST(IPUtilTest, KnowsTheThreePrivateRangesToTheirEdges) {
  for (const char* text : {"10.0.0.0", "10.255.255.255", "172.16.0.0", "172.31.255.255", "192.168.0.1"}) {
    EXPECT_TRUE(IPUtil::isPrivateIp(text)) << text;
  }
  for (const char* text : {"11.0.0.10", "172.15.255.255", "172.32.0.1", "192.169.0.1", "127.0.0.1", "10.1", "host"}) {
    EXPECT_FALSE(IPUtil::isPrivateIp(text)) << text;
  }
}

}  // namespace
}  // namespace tav
