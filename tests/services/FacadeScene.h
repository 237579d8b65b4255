#pragma once

#include <string>
#include <vector>

#include "core/SharedTypes.h"
#include "platform/device/AudioSource.h"
#include "platform/device/Log.h"
#include "platform/outside/EventLogAnalytics.h"
#include "platform/outside/SimulatedAdNetwork.h"
#include "platform/store/PlayerPrefs.h"
#include "services/AudioController.h"
#include "services/VessaHelper.h"
#include "support/Fresh.h"

namespace services_test {

// The facade's object and the main audio source with its controller, as the
// scene has them, started by one frame; the network's times end on frames.
class FacadeScene : public testing_support::Fresh {
 protected:
  static constexpr float kStep = 0.25f;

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
    VessaHelper::WatchVedioCallBack().Add([this](WatchVedioType type) { paid.push_back(type); });
  }

  // The rich events sent so far, in order.
  std::vector<platform::AnalyticsRecord> RichEvents() const {
    std::vector<platform::AnalyticsRecord> rich;
    for (const auto& record : analytics.records()) {
      if (record.kind == platform::AnalyticsRecord::Kind::Rich) rich.push_back(record);
    }
    return rich;
  }

  // How many log lines read exactly `text`.
  static int LogLines(const std::string& text) {
    int count = 0;
    for (const auto& line : platform::Log::Lines()) count += line.text == text;
    return count;
  }

  platform::SimulatedAdNetwork& network = platform::SimulatedAdNetwork::Current();
  platform::EventLogAnalytics& analytics = platform::EventLogAnalytics::Current();
  platform::AudioSource* source = nullptr;
  VessaHelper* helper = nullptr;
  std::vector<WatchVedioType> paid;
};

}  // namespace services_test
