#pragma once

#include <string>

#include "core/app/TAVConfig.h"
#include "core/stream/Record.h"

/// The app configuration with the game's own additions, as the channel configuration file holds it.
struct RireriVararIVADuzari : tav::JsonRecord<RireriVararIVADuzari, tav::TAVConfig> {
  std::string leaderboardRich;
  std::string leaderboardLevel;
  std::string facebookLikeURLInApp;
  std::string facebookLikeURLInSafari;
  std::string feedbackEmail;
  std::string productIdPrefix;

  static void fields(auto& self, auto&& visit) {
    visit("leaderboardRich", self.leaderboardRich);
    visit("leaderboardLevel", self.leaderboardLevel);
    visit("facebookLikeURLInApp", self.facebookLikeURLInApp);
    visit("facebookLikeURLInSafari", self.facebookLikeURLInSafari);
    visit("feedbackEmail", self.feedbackEmail);
    visit("productIdPrefix", self.productIdPrefix);
  }
};

using GameConfig = RireriVararIVADuzari;

/// The configuration in use; a blank one until start-up has accepted the channel's.
const GameConfig& gameConfig();
