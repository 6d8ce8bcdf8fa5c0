/*
 * Numbers the messages between client and server. Requests and answers are counted separately, so
 * a number has meaning only together with its direction: 3 is kC2SGetReward as a request but
 * kS2CGetServerList as an answer. Both sides must agree on the values, so a new message needs an
 * unused number and the existing ones must stay as they are.
 */
#pragma once

/// The "type" of a request.
enum C2SType : int {
  kC2SGetServerList = 1,
  kC2SGetServerInfo = 2,
  kC2SGetReward = 3,
  kC2SAppStoreVerifyPurchase = 4,
  kC2SGooglePlayVerifyPurchase = 5,
  kC2SCMGCVerifyPurchase = 6,
  kC2SBSharkVerifyPurchase = 7,
  kC2SMOLBeginPurchase = 8,
  kC2SMOLVerifyPurchase = 9,
  kC2SFortumoVerifyPurchase = 10,
  kC2SMyCardVerifyPurchase = 11,
  kC2STapjoyOfferWallReward = 12,
};

/// The "type" of an answer.
enum S2CType : int {
  kS2CError = 1,
  kS2CProtoList = 2,
  kS2CGetServerList = 3,
  kS2CGetServerInfo = 4,
  kS2CGetReward = 5,
  kS2CAppStoreShopConfig = 6,
  kS2CAppStoreVerifyPurchase = 7,
  kS2CGooglePlayShopConfig = 8,
  kS2CGooglePlayVerifyPurchase = 9,
  kS2CCMGCShopConfig = 10,
  kS2CCMGCVerifyPurchase = 11,
  kS2CBSharkShopConfig = 12,
  kS2CBSharkVerifyPurchase = 13,
  kS2CMOLPointsWalletShopConfig = 14,
  kS2CMOLPointsCardShopConfig = 15,
  kS2CMOLBeginPurchase = 16,
  kS2CMOLVerifyPurchase = 17,
  kS2CFortumoShopConfig = 18,
  kS2CFortumoVerifyPurchase = 19,
  kS2CMyCardShopConfig = 20,
  kS2CMyCardVerifyPurchase = 21,
  kS2CTapjoyOfferWallReward = 22,
  kS2CAdLocationConfig = 23,
  kS2CAmazonAdsInterstitialConfig = 24,
  kS2CChartboostConfig = 25,
  kS2CAdLogicConfig = 26,
};
