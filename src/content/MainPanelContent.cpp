/*
 * Builds the main screen's tree of interface objects and wires it to MainPanel. BuildMainPanel
 * adds the panel component first, because the helpers store references in its fields and their
 * click handlers call back into it. The top bar must come before the level-up shower, which looks
 * up the coin counter by its path and takes the level label from the panel.
 */
#include "content/MainPanelContent.h"

#include <array>
#include <string>

#include "content/CaptionInk.h"
#include "content/ConvoyFiller.h"
#include "content/LevelUpCelebration.h"
#include "content/PanelLanes.h"
#include "content/SoundContent.h"
#include "content/UiKit.h"
#include "content/UiMotion.h"
#include "content/UnlockNotice.h"
#include "content/WorldBanner.h"
#include "core/PlayerProgress.h"
#include "effects/Shake.h"
#include "platform/fx/Animator.h"
#include "platform/ui/RectTransform.h"
#include "ui/CoinsAnimTarget.h"
#include "ui/CoinsText.h"
#include "ui/FlyAniController.h"
#include "ui/ItemButton.h"
#include "ui/MainPanel.h"
#include "ui/RefusedFlash.h"

namespace content {

namespace {

using platform::Color;
using platform::GameObject;

const Color kBar{0.16f, 0.2f, 0.3f, 1.0f};
const Color kBannerFace{0.1f, 0.12f, 0.2f, 0.95f};
const Color kGold{1.0f, 0.78f, 0.2f, 1.0f};
const Color kGoldInk{0.25f, 0.14f, 0.0f, 1.0f};
// A card's level, light enough to read on the card blue and on its grey.
const Color kLevelInk{1.0f, 0.9f, 0.45f, 1.0f};
const Color kGreen{0.12f, 0.5f, 0.18f, 1.0f};
const Color kBlue{0.1f, 0.36f, 0.72f, 1.0f};
const Color kRed{0.8f, 0.15f, 0.15f, 1.0f};
const Color kDark{0.1f, 0.1f, 0.14f, 1.0f};
// Mid-toned, so it stands out on the day worlds and on the night one.
const Color kSlate{0.36f, 0.42f, 0.58f, 1.0f};

struct UpgradeLook {
  ItemType kind;
  const char* name;
  const char* title;
  const char* icon;
  float x;
};

// `x` is the card's middle measured from the row's. Cards are 320 wide and 340 apart, which leaves
// gaps of 20 and spans 1000 of the row's 1080.
constexpr std::array<UpgradeLook, 3> kUpgrades{{
    {ItemType::ToolsLevel, "ToolsButton", "Tools", icons::kWrench, -340.0f},
    {ItemType::SpeedLevel, "SpeedButton", "Speed", icons::kTachometer, 0.0f},
    {ItemType::GarbageLevel, "GarbageButton", "Garbage", icons::kTrash, 340.0f},
}};

// The balance and the point the coin bursts fly to.
void BuildCoinCounter(GameObject& bar) {
  GameObject& coins = Element(bar, "Coins", {{0.5f, 0.5f}, {0.0f, 45.0f}, {440.0f, 90.0f}});
  Picture(coins, "panel", kDark);
  GameObject& amount = Filler(coins, "CoinsText");
  // Right of the coin, so a long amount never covers it.
  auto& room = *amount.GetComponent<platform::RectTransform>();
  // The coin's middle is at 10 and it is 80 wide, so it ends at 50 and the text starts 50 further
  // on.
  room.setOffsetMin({100.0f, 0.0f});
  room.setOffsetMax({-16.0f, 0.0f});
  Label(amount, "0", 52, kGold);
  amount.AddComponent<CoinsText>().scaleAnim = true;

  // BuildLevelUpShower finds this object by the path "TopBar/Coins/" and this name, so the names
  // here and that path must change together.
  GameObject& end = Element(coins, FlyAniController::kCoinsEndPointName,
                            {{0.0f, 0.5f}, {10.0f, 0.0f}, {80.0f, 80.0f}});
  Picture(end, "coin", kGold);
  Icon(Filler(end, "Symbol"), icons::kUsd, 44, Color{0.4f, 0.25f, 0.0f, 1.0f});
  auto& shake = end.AddComponent<Shake>();
  shake.duration = 0.3f;
  shake.strength = glm::vec3(0.3f, 0.3f, 0.0f);
  // The coin is at once the point to fly to and the thing that shakes, so both references lead
  // back to this object.
  auto& target = end.AddComponent<CoinsAnimTarget>();
  target.endpos = end;
  target.shakeAnim = shake;
}

void BuildLevelBar(GameObject& bar, MainPanel& panel) {
  // The level row hangs 50 below the bar's middle, and the coin panel fills 0 to 90 above it. The
  // tallest piece of this row, the 84 high button, spans -92 to -8, so the two rows stay apart.
  GameObject& level = Element(bar, "Lv", {{0.0f, 0.5f}, {110.0f, -50.0f}, {180.0f, 70.0f}});
  panel.Lv = Label(level, "LV.1", 44);

  GameObject& track = Element(bar, "LvProgress", {{0.5f, 0.5f}, {-20.0f, -50.0f}, {520.0f, 48.0f}});
  Picture(track, "bar", kDark);
  GameObject& fill = Filler(track, "Fill");
  platform::Image& fillImage = Picture(fill, "bar", kGreen);
  fillImage.fillMethod = platform::FillMethod::Horizontal;
  fillImage.setFillAmount(0.0f);
  panel.processImg = fillImage;
  panel.processText = Label(Filler(track, "Percent"), "0 / 100", 32);

  platform::Button& claim = CaptionedButton(
      bar, "LvUpButton", {{1.0f, 0.5f}, {-120.0f, -50.0f}, {200.0f, 84.0f}}, kGold, "LEVEL UP",
      [&panel] { panel.OpenUpgradePopup(); }, icons::kArrowUp);
  claim.interactable = false;
  // Dark on the bright gold it shows when claimable, light on its dimmed face.
  claim.gameObject().AddComponent<CaptionInk>().tappable = kGoldInk;
  Badge(claim, "Highlight", platform::colors::white);
  auto& pulse = claim.gameObject().AddComponent<platform::Animator>();
  AddPulse(pulse, "Pulse", 0.8f, 0.08f);
  pulse.Play("Pulse");
  // The pulse is chosen and then its animator switched off, so the button starts still, in keeping
  // with its not being interactable yet.
  pulse.setEnabled(false);
  panel.LvUpButton = claim;
}

// Over the garbage card for a moment after a purchase: the garbage level
// the crew now sweeps up.
void BuildGarbageNotice(GameObject& row, float x) {
  // A child of the row rather than of the card, so the card's press animation does not scale it.
  // Its lower edge is at 185 - 50 = 135, 20 above the card's top at 115.
  GameObject& notice = Element(row, "GarbageNotice", {{0.5f, 0.5f}, {x, 185.0f}, {320.0f, 100.0f}});
  Picture(notice, "panel", kDark).shadow = kButtonShadow;
  // Sits on the row and not on the notice, which starts switched off.
  auto& unlock = row.AddComponent<UnlockNotice>();
  unlock.text = Label(Filler(notice, "Words"), "", 36, kLevelInk);
  unlock.notice = notice;
  // A function rather than a number, so the level is the one at the time of asking.
  unlock.level = [] { return PlayerProgress::Instance().GarbageLevel(); };
  unlock.words = [](int level) { return "New garbage: Lv." + std::to_string(level); };
  notice.SetActive(false);
}

void BuildUpgradeButton(GameObject& row, const UpgradeLook& look) {
  GameObject& element = Element(row, look.name, {{0.5f, 0.5f}, {look.x, 0.0f}, {320.0f, 230.0f}});
  auto& face = Picture(element, "button", kBlue);
  face.shadow = kButtonShadow;
  auto& button = element.AddComponent<platform::Button>();
  auto& upgrade = element.AddComponent<ItemButton>();
  upgrade.itemType = look.kind;
  upgrade.NoColor = "Grey";
  upgrade.NoColorBg = face;
  auto& animator = element.AddComponent<platform::Animator>();
  platform::Ref<GameObject> self(element);
  // A short dip: the scale falls from 1 to 0.9 at 0.1 seconds, then 0.8 + t carries it from 0.9
  // back to 1 at 0.2, so the halves meet without a jump.
  animator.AddState("LevelUpButton", 0.2f).pose = [self](float t) {
    if (self) self->transform().localScale = glm::vec3(t < 0.1f ? 1.0f - t : 0.8f + t);
  };
  upgrade.animator = animator;
  // The listener keeps a Ref and checks it at the click, so it does nothing once the ItemButton is
  // gone.
  platform::Ref<ItemButton> target(upgrade);
  button.onClick.AddListener(SoundedPurchase([target] {
    if (target) target->OnClickButton();
  }));
  // More garbage kinds, more cars.
  if (look.kind == ItemType::GarbageLevel) {
    button.onClick.AddListener(GrowConvoy);
    BuildGarbageNotice(row, look.x);
  }

  Icon(Element(element, "Icon", {{0.5f, 1.0f}, {-115.0f, -45.0f}, {60.0f, 60.0f}}), look.icon, 44);
  Label(Element(element, "Title", {{0.5f, 1.0f}, {30.0f, -45.0f}, {220.0f, 60.0f}}), look.title,
        40);
  upgrade.LvText = Label(Element(element, "Lv", {{0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 60.0f}}),
                         "Lv.1", 44, kLevelInk);
  GameObject& price = Element(element, "Price", {{0.5f, 0.0f}, {0.0f, 45.0f}, {300.0f, 60.0f}});
  upgrade.LvPrice = Label(price, "$ 0", 40);
  price.AddComponent<Shake>().duration = 0.4f;
  price.AddComponent<RefusedFlash>();
}

// Icon-only, in a row under the flying bonus's lane, where the road is
// never; a long press names each.
void BuildSideButtons(GameObject& canvas, MainPanel& panel) {
  constexpr float kLeftMargin = 60.0f;
  constexpr float kGap = 24.0f;
  // Slots count from the left: slot 0 has its left edge on the margin, and each further one moves
  // on by a button and a gap. The y is negative because places are measured from the canvas's top
  // edge, with up positive.
  const auto at = [](int slot) {
    const float x = kLeftMargin + lanes::kRowButtonSize * 0.5f +
                    static_cast<float>(slot) * (lanes::kRowButtonSize + kGap);
    return Place{{0.0f, 1.0f}, {x, -lanes::kButtonRowMiddle}, glm::vec2(lanes::kRowButtonSize)};
  };
  // The handlers hold the panel by reference. `canvas` is here the object that carries the panel,
  // so the buttons are children of the panel's own object.
  platform::Button& decorations = IconButton(
      canvas, "OrnamentalBtn", at(0), kGreen, "Decor", [&panel] { panel.OpenVenueStandsPopUp(); },
      icons::kTree);
  Badge(decorations, "RedPoint", kRed);
  panel.OrnamentalBtn = decorations;

  platform::Button& worlds = IconButton(
      canvas, "ChangeScenarBtn", at(1), kGreen, "Worlds",
      [&panel] { panel.OpenChangeScenariosPopup(); }, icons::kGlobe);
  Badge(worlds, "NewWorld", kRed);
  panel.WorldsButton = worlds;

  // This button and the next are not kept in the panel; their click handlers are all that ties
  // them to it.
  IconButton(
      canvas, "SettingBtn", at(2), kSlate, "Settings", [&panel] { panel.OpenSettingPopup(); },
      icons::kCog);
  IconButton(
      canvas, "SpeedBurstBtn", at(3), kRed, "Boost", [&panel] { panel.AllCarsSpeedOpen(); },
      icons::kBolt);
}

// The name of the world just switched to, over the city for a moment.
void BuildWorldBanner(GameObject& root) {
  // The component goes on the holder and the box is its child, so the box can be hidden without
  // switching the component off with it.
  GameObject& holder = Filler(root, "WorldBanner");
  GameObject& banner = Element(holder, "Banner", {{0.5f, 0.5f}, {0.0f, 300.0f}, {760.0f, 220.0f}});
  Picture(banner, "panel", kBannerFace).shadow = kButtonShadow;
  Label(Element(banner, "Welcome", {{0.5f, 1.0f}, {0.0f, -45.0f}, {700.0f, 60.0f}}), "welcome to",
        40);
  auto& world = holder.AddComponent<WorldBanner>();
  world.name = Label(Element(banner, "Name", {{0.5f, 0.0f}, {0.0f, 75.0f}, {700.0f, 120.0f}}), "",
                     96, kGold);
  world.banner = banner;
}

// Over the rest of the main screen: coins it showers on a level-up fly over
// every button to the counter.
void BuildLevelUpShower(GameObject& root, MainPanel& panel) {
  auto& celebration = root.AddComponent<LevelUpCelebration>();
  celebration.shower = Filler(root, "LevelUpShower");
  // If the path finds nothing, `counter` stays empty and the celebration makes no coins, though
  // the level's number still pops.
  if (GameObject* counter =
          root.FindPath(std::string("TopBar/Coins/") + FlyAniController::kCoinsEndPointName)) {
    celebration.counter = *counter;
  }
  // Reads `panel.Lv` without a check, so BuildLevelBar must have run by now.
  celebration.number = panel.Lv->gameObject();
}

}  // namespace

MainPanel& BuildMainPanel(GameObject& canvas) {
  GameObject& root = Filler(canvas, "MainPanel");
  auto& panel = root.AddComponent<MainPanel>();

  // Anchored to the canvas's top with its middle half its height below, so the bar's upper edge
  // meets the canvas's.
  GameObject& bar = Element(root, "TopBar",
                            {{0.5f, 1.0f},
                             {0.0f, -lanes::kTopBarHeight * 0.5f},
                             {kReferenceCanvas.x, lanes::kTopBarHeight}});
  Picture(bar, "panel", kBar).shadow = kButtonShadow;
  BuildCoinCounter(bar);
  BuildLevelBar(bar, panel);

  // Has no picture: it serves as a position, 200 above the screen's middle.
  GameObject& burstStart =
      Element(root, "CoinsAnimPoint", {{0.5f, 0.5f}, {0.0f, 200.0f}, {10.0f, 10.0f}});
  panel.CoinsAnimPoint = burstStart;

  GameObject& upgrades =
      Element(root, "UpgradeButtons", {{0.5f, 0.0f}, {0.0f, 170.0f}, {1080.0f, 260.0f}});
  for (const UpgradeLook& look : kUpgrades) BuildUpgradeButton(upgrades, look);
  // `Root` is the row of upgrade cards, not the panel's own object, which is the local `root`.
  panel.Root = upgrades;

  BuildSideButtons(root, panel);
  BuildWorldBanner(root);
  BuildLevelUpShower(root, panel);
  return panel;
}

}  // namespace content
