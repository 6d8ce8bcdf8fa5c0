#pragma once

#include <string>

#include "core/stream/Record.h"

namespace tav {

/// What a network needs to know to serve one location. It has a JSON form only.
struct AdParam : StreamObj {};

/// Names an AdMob ad unit.
struct AdMobInterstitialParam : JsonRecord<AdMobInterstitialParam, AdParam> {
  std::string adUnitId;

  static void fields(auto& self, auto&& visit) { visit("adUnitId", self.adUnitId); }
};

/// Amazon Ads needs nothing but the location.
struct AmazonAdsInterstitialParam : AdParam {};

/// Names a Chartboost placement.
struct ChartboostParam : JsonRecord<ChartboostParam, AdParam> {
  std::string cbLocation;

  static void fields(auto& self, auto&& visit) { visit("cbLocation", self.cbLocation); }
};

/// Names a MoPub ad unit for each class of screen.
struct MoPubParam : JsonRecord<MoPubParam, AdParam> {
  std::string adUnitIdForPhone;
  std::string adUnitIdForTablet;

  static void fields(auto& self, auto&& visit) {
    visit("adUnitIdForPhone", self.adUnitIdForPhone);
    visit("adUnitIdForTablet", self.adUnitIdForTablet);
  }
};

}  // namespace tav
