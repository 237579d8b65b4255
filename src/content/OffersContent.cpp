#include "content/OffersContent.h"

#include "content/UiKit.h"
#include "content/UiMotion.h"
#include "core/CountdownTimeController.h"
#include "core/StoreKeys.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/PathAnimation.h"
#include "ui/SpeedRewardController.h"
#include "ui/Timer.h"
#include "ui/TimerMinuteReward.h"
#include "ui/UFO.h"
#include "ui/UFOController.h"
#include "ui/VideoReadyButton.h"

namespace content {

namespace {

using platform::Color;
using platform::GameObject;

const Color kOffer{0.55f, 0.3f, 0.9f, 1.0f};
const Color kRing{1.0f, 0.85f, 0.2f, 1.0f};
const Color kBonus{0.2f, 0.85f, 0.8f, 1.0f};

constexpr Place kOfferPlace{{1.0f, 0.5f}, {-130.0f, 420.0f}, {220.0f, 120.0f}};
constexpr float kBonusFlightSeconds = 12.0f;

bool FiveMinutesTaken() {
  return platform::PlayerPrefs::GetString(StoreKeys::WorldKey(StoreKeys::IsPlayAdFivePrefix),
                                          "0") == "1";
}

TimerMinuteReward& BuildOffer(GameObject& panel, const char* name, TimeType kind) {
  platform::Button& button =
      CaptionedButton(panel, name, kOfferPlace, kOffer, "Offer", nullptr, icons::kPlay);
  GameObject& object = button.gameObject();
  auto& offer = object.AddComponent<TimerMinuteReward>();
  offer.timeType = kind;
  offer.text = object.children()[0]->GetComponent<platform::Text>();
  offer.animator = AddInOut(object);
  platform::Ref<TimerMinuteReward> target(offer);
  button.onClick.AddListener([target] {
    if (target) target->OnClick();
  });
  return offer;
}

}  // namespace

void BuildMinuteRewards(GameObject& panel, CountdownTimeController& countdown) {
  TimerMinuteReward& five = BuildOffer(panel, "FiveMinutesOffer", TimeType::FiveMinutes);
  TimerMinuteReward& fifteen = BuildOffer(panel, "FifteenMinutesOffer", TimeType::FifteenMinutes);
  // The kind not yet taken in the running period is the one on show.
  (FiveMinutesTaken() ? five : fifteen).gameObject().SetActive(false);
  countdown.MinuteReward = {five, fifteen};

  GameObject& clock = Element(panel, "Timer", {{1.0f, 0.5f}, {-130.0f, 300.0f}, {220.0f, 80.0f}});
  Picture(clock, "panel", Color{0.1f, 0.1f, 0.14f, 0.9f});
  platform::Text& label = Label(Filler(clock, "Time"), "0:00", 44);
  clock.AddComponent<Timer>().timer = label;
  AddInOut(clock);
  clock.SetActive(false);
  countdown.Timer = clock;
}

void BuildSpeedOffer(GameObject& panel) {
  GameObject& holder =
      Element(panel, "SpeedReward", {{1.0f, 0.5f}, {-130.0f, 120.0f}, {180.0f, 180.0f}});
  auto& controller = holder.AddComponent<SpeedRewardController>();

  GameObject& offer = Filler(holder, "SpeedObject");
  platform::Image& ring = Picture(Filler(offer, "Ring"), "ring", kRing);
  ring.fillMethod = platform::FillMethod::Radial360;
  controller.processImg = ring;
  platform::Button& button = CaptionedButton(
      offer, "SpeedButton", {{0.5f, 0.5f}, {0.0f, 0.0f}, {140.0f, 140.0f}}, kOffer, "x2",
      [target = platform::Ref<SpeedRewardController>(controller)] {
        if (target) target->OnClick();
      },
      icons::kPlay);
  button.gameObject().AddComponent<VideoReadyButton>();
  offer.SetActive(false);
  controller.SpeedObject = offer;
}

void BuildFlyingBonus(GameObject& panel) {
  GameObject& holder = Filler(panel, "FlyingBonus");
  auto& controller = holder.AddComponent<UFOController>();

  platform::Button& button =
      CaptionedButton(holder, "UFO", {{0.5f, 0.5f}, {-400.0f, 620.0f}, {200.0f, 120.0f}}, kBonus,
                      "Bonus", nullptr, icons::kGift);
  GameObject& ufo = button.gameObject();
  auto& bonus = ufo.AddComponent<UFO>();
  button.onClick.AddListener([target = platform::Ref<UFO>(bonus)] {
    if (target) target->PlayWatchVideo();
  });
  auto& path = ufo.AddComponent<platform::PathAnimation>();
  path.space = platform::PathSpace::Local;
  // Below the top bar and above the side offers, wholly on screen.
  path.waypoints = {{-400.0f, 620.0f, 0.0f}, {0.0f, 590.0f, 0.0f}, {400.0f, 620.0f, 0.0f}};
  path.duration = kBonusFlightSeconds;
  path.loops = -1;
  path.autoPlay = false;
  ufo.SetActive(false);
  controller.UFO = ufo;
}

}  // namespace content
