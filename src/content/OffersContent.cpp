#include "content/OffersContent.h"

#include <string>

#include "content/PanelLanes.h"
#include "content/UiKit.h"
#include "content/UiMotion.h"
#include "core/CountdownTimeController.h"
#include "core/StoreKeys.h"
#include "core/StoredValues.h"
#include "platform/tween/PathAnimation.h"
#include "platform/ui/RectTransform.h"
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

// Dark enough for white and gold words on it.
const Color kOffer{0.45f, 0.22f, 0.8f, 1.0f};
const Color kRing{1.0f, 0.85f, 0.2f, 1.0f};
const Color kBonus{0.2f, 0.85f, 0.8f, 1.0f};
// Words on the offer's purple, in the gold of the coins it doubles.
const Color kGoldInk{1.0f, 0.88f, 0.4f, 1.0f};

constexpr Place kOfferPlace{{1.0f, 1.0f}, {-130.0f, -lanes::kButtonRowMiddle}, {240.0f, 150.0f}};
constexpr float kBonusFlightSeconds = 12.0f;
// The bonus dips from the lane's upper part at its sides to the lower in the middle.
constexpr glm::vec2 kBonusStart{-400.0f, 15.0f};
constexpr glm::vec2 kBonusSize{200.0f, 120.0f};

bool FiveMinutesTaken() {
  return StoredValues::Text(StoreKeys::WorldKey(StoreKeys::IsPlayAdFivePrefix), "0") == "1";
}

// What an offer gives, above its other words: an icon and a few words.
void Gives(GameObject& button, const char* icon, const std::string& words) {
  GameObject& line = Element(button, "Gives", {{0.5f, 1.0f}, {0.0f, -42.0f}, {220.0f, 64.0f}});
  Icon(Element(line, "Icon", {{0.0f, 0.5f}, {30.0f, 0.0f}, {56.0f, 64.0f}}), icon, 44, kGoldInk);
  Label(Element(line, "Words", {{0.5f, 0.5f}, {28.0f, 0.0f}, {140.0f, 64.0f}}), words, 40,
        kGoldInk);
}

TimerMinuteReward& BuildOffer(GameObject& panel, const char* name, TimeType kind) {
  platform::Button& button = CaptionedButton(panel, name, kOfferPlace, kOffer, "Offer", nullptr);
  GameObject& object = button.gameObject();
  // The offer's length (its caption, after the play icon of the video it
  // plays) under what it gives.
  auto& caption = *object.children()[0]->GetComponent<platform::RectTransform>();
  caption.setOffsetMin({46.0f, 6.0f});
  caption.setOffsetMax({-6.0f, -74.0f});
  object.children()[0]->GetComponent<platform::Text>()->fontSize = 34;
  Icon(Element(object, "Play", {{0.0f, 0.0f}, {30.0f, 40.0f}, {40.0f, 70.0f}}), icons::kPlay, 30);
  Gives(object, icons::kUsd, "x2 coins");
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

  GameObject& clock =
      Element(panel, "Timer", {{1.0f, 1.0f}, {-130.0f, -lanes::kCountdownMiddle}, {220.0f, 72.0f}});
  Picture(clock, "panel", Color{0.1f, 0.1f, 0.14f, 0.9f});
  // The double income's coin, as on the offer that started it.
  Icon(Element(clock, "Icon", {{0.0f, 0.5f}, {36.0f, 0.0f}, {56.0f, 72.0f}}), icons::kUsd, 44,
       kRing);
  GameObject& time = Filler(clock, "Time");
  time.GetComponent<platform::RectTransform>()->setOffsetMin({60.0f, 0.0f});
  platform::Text& label = Label(time, "0:00", 44);
  clock.AddComponent<Timer>().timer = label;
  AddInOut(clock);
  clock.SetActive(false);
  countdown.Timer = clock;
}

void BuildSpeedOffer(GameObject& panel) {
  GameObject& holder = Element(panel, "SpeedReward",
                               {{0.0f, 0.0f}, {130.0f, lanes::kParkLaneMiddle}, {180.0f, 180.0f}});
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
      icons::kTachometer);
  button.gameObject().AddComponent<VideoReadyButton>();
  // Says what the ring's offer gives, beside it.
  GameObject& says = Element(offer, "Gives", {{1.0f, 0.5f}, {126.0f, 0.0f}, {220.0f, 56.0f}});
  Picture(says, "panel", Color{0.1f, 0.1f, 0.14f, 0.9f});
  Icon(Element(says, "Icon", {{0.0f, 0.5f}, {30.0f, 0.0f}, {50.0f, 56.0f}}), icons::kPlay, 32,
       kRing);
  Label(Element(says, "Words", {{0.5f, 0.5f}, {22.0f, 0.0f}, {160.0f, 56.0f}}), "x2 speed", 36);
  offer.SetActive(false);
  controller.SpeedObject = offer;
}

void BuildFlyingBonus(GameObject& panel) {
  // A lane under the top bar, clear of the row of buttons and the coin
  // offer below it.
  GameObject& holder = Element(panel, "FlyingBonus",
                               {{0.5f, 1.0f},
                                {0.0f, -lanes::kBonusLaneMiddle},
                                {kReferenceCanvas.x, lanes::kBonusLaneHeight}});
  auto& controller = holder.AddComponent<UFOController>();

  platform::Button& button = CaptionedButton(holder, "UFO", {{0.5f, 0.5f}, kBonusStart, kBonusSize},
                                             kBonus, "Bonus", nullptr, icons::kGift);
  GameObject& ufo = button.gameObject();
  auto& bonus = ufo.AddComponent<UFO>();
  button.onClick.AddListener([target = platform::Ref<UFO>(bonus)] {
    if (target) target->PlayWatchVideo();
  });
  auto& path = ufo.AddComponent<platform::PathAnimation>();
  path.space = platform::PathSpace::Local;
  path.waypoints = {
      {kBonusStart, 0.0f}, {0.0f, -kBonusStart.y, 0.0f}, {-kBonusStart.x, kBonusStart.y, 0.0f}};
  path.duration = kBonusFlightSeconds;
  path.loops = -1;
  path.autoPlay = false;
  ufo.SetActive(false);
  controller.UFO = ufo;
}

}  // namespace content
