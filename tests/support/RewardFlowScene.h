#pragma once

#include <gtest/gtest.h>

#include <string>

#include "city/Citys.h"
#include "city/CitysItemsTips.h"
#include "platform/outside/EventLogAnalytics.h"
#include "platform/outside/SimulatedAdNetwork.h"
#include "services/VessaHelper.h"
#include "support/Fresh.h"

// A fresh scene stepped in quarter seconds, with the ad facade over the
// simulated network: what every reward flow's test starts from.
class RewardFlowScene : public testing_support::Fresh {
 protected:
  static constexpr float kFrame = 0.25f;
  static constexpr int kFramesPerSecond = 4;

  // Start-up of the ad facade, then the load of the first video.
  void StartAds() {
    VessaHelper::RegisterAdEvents();
    VessaHelper::Vessa_InitGameInitSDK();
    Seconds(network.settings().loadSeconds);
  }

  void Seconds(float seconds) { RunSeconds(seconds, kFrame); }

  void UntilVideoReady() {
    for (int frame = 0; frame < 20 * kFramesPerSecond; ++frame) {
      if (VessaHelper::Vessa_IsRewardedVideoReady()) return;
      Run(1, kFrame);
    }
    FAIL() << "no video became ready";
  }

  // Steps until the video on screen has closed.
  void UntilVideoClosed() {
    for (int frame = 0; frame < 30 * kFramesPerSecond; ++frame) {
      if (!network.showing()) return;
      Run(1, kFrame);
    }
    FAIL() << "the video did not close";
  }

  // A city tile whose two tip signs (1: speed, 2: double income) the reward
  // flows show and hide; the sign of tip `id`.
  platform::GameObject& TileWithTipSign(int id) {
    platform::GameObject& tile = scene->CreateObject("Tile");
    auto& city = tile.AddComponent<Citys>();
    auto& tips = scene->CreateObject("Tips", &tile).AddComponent<CitysItemsTips>();
    for (int sign = 1; sign <= 2; ++sign) {
      platform::GameObject& board = scene->CreateObject("Sign_" + std::to_string(sign), &tile);
      tips.ItemsTips.push_back({sign, static_cast<ItemsTips>(sign - 1), &board});
    }
    city.CitysItemsTips.emplace_back(tips);
    return *tips.ItemsTips[static_cast<std::size_t>(id - 1)].Tips;
  }

  // How many simple analytics events with this id were sent.
  int Sent(const std::string& id) const {
    int count = 0;
    for (const auto& record : analytics.records()) {
      count += record.kind == platform::AnalyticsRecord::Kind::Simple && record.name == id;
    }
    return count;
  }

  platform::SimulatedAdNetwork& network = platform::SimulatedAdNetwork::Current();
  platform::EventLogAnalytics& analytics = platform::EventLogAnalytics::Current();
};
