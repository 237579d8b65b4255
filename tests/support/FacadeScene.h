#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/CityItemsTips.h"
#include "city/CityTile.h"
#include "core/SharedTypes.h"
#include "platform/device/AudioSource.h"
#include "platform/outside/EventLogAnalytics.h"
#include "platform/outside/SimulatedAdNetwork.h"
#include "platform/store/PlayerPrefs.h"
#include "services/AudioController.h"
#include "services/VessaHelper.h"
#include "support/Fresh.h"
#include "support/LogLines.h"

namespace testing_support {

// The facade's object and the main audio source with its controller, as the
// scene has them, started by one frame, over the simulated network: what every
// ad and reward flow's test starts from. The network's times end on frames.
class FacadeScene : public Fresh {
 protected:
  static constexpr float kStep = 0.25f;
  static constexpr int kFramesPerSecond = 4;

  // `audioSetting`: the player's stored sound switch, when one is stored.
  explicit FacadeScene(const char* audioSetting = nullptr) {
    if (audioSetting) platform::PlayerPrefs::SetString("IsAudioOnOff", audioSetting);
    {
      platform::Scene::Construction building(*scene);
      platform::GameObject& speaker = scene->CreateObject("Audio");
      source = &speaker.AddComponent<platform::AudioSource>();
      speaker.AddComponent<AudioController>().MainSource = source;
      helper = &scene->CreateObject(VessaHelper::ObjectName).AddComponent<VessaHelper>();
    }
    Run(1, kStep);
  }

  // The first two steps of start-up.
  void StartUp() {
    VessaHelper::RegisterAdEvents();
    VessaHelper::Vessa_InitGameInitSDK();
  }

  // Start-up, then the time the network needs to load its first ads.
  void StartUpAndLoad() {
    StartUp();
    Seconds(network.settings().loadSeconds);
  }

  void Seconds(float seconds) { RunSeconds(seconds, kStep); }

  // The purposes every reward handler would be called with.
  void ListenForRewards() {
    VessaHelper::WatchVideoCallBack().Add([this](WatchVideoType type) { paid.push_back(type); });
  }

  // The rich events sent so far, in order.
  std::vector<platform::AnalyticsRecord> RichEvents() const {
    std::vector<platform::AnalyticsRecord> rich;
    for (const auto& record : analytics.records()) {
      if (record.kind == platform::AnalyticsRecord::Kind::Rich) rich.push_back(record);
    }
    return rich;
  }

  void UntilVideoReady() {
    for (int frame = 0; frame < 20 * kFramesPerSecond; ++frame) {
      if (VessaHelper::Vessa_IsRewardedVideoReady()) return;
      Run(1, kStep);
    }
    FAIL() << "no video became ready";
  }

  // Steps until the video on screen has closed.
  void UntilVideoClosed() {
    for (int frame = 0; frame < 30 * kFramesPerSecond; ++frame) {
      if (!network.showing()) return;
      Run(1, kStep);
    }
    FAIL() << "the video did not close";
  }

  // A city tile whose two tip signs (1: speed, 2: double income) the reward
  // flows show and hide; the sign of tip `id`.
  platform::GameObject& TileWithTipSign(int id) {
    platform::GameObject& tile = scene->CreateObject("Tile");
    auto& city = tile.AddComponent<CityTile>();
    auto& tips = scene->CreateObject("Tips", &tile).AddComponent<CityItemsTips>();
    for (int sign = 1; sign <= 2; ++sign) {
      platform::GameObject& board = scene->CreateObject("Sign_" + std::to_string(sign), &tile);
      tips.ItemsTips.push_back({sign, static_cast<ItemsTips>(sign - 1), &board});
    }
    city.CityItemsTips.emplace_back(tips);
    return *tips.ItemsTips[static_cast<std::size_t>(id - 1)].Tips;
  }

  // How many simple analytics events with this id were sent.
  int TimesSent(const std::string& id) const {
    int count = 0;
    for (const auto& record : analytics.records()) {
      count += record.kind == platform::AnalyticsRecord::Kind::Simple && record.name == id;
    }
    return count;
  }

  platform::SimulatedAdNetwork& network = platform::SimulatedAdNetwork::Current();
  platform::EventLogAnalytics& analytics = platform::EventLogAnalytics::Current();
  platform::AudioSource* source = nullptr;
  VessaHelper* helper = nullptr;
  std::vector<WatchVideoType> paid;
};

}  // namespace testing_support
