/*
 * Plays the game by looking up interface widgets by path and clicking their buttons. Act tries the
 * possible moves in a fixed order, and the first that reports a tap ends the look. An open claim
 * popup comes before everything else and may use up looks while it waits for a video. Prices,
 * levels and balance come from the game's own objects, while purchases go through the buttons.
 */
#include "GreedyPolicy.h"

#include <limits>

#include "city/CityOrnamentsManager.h"
#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "core/WorldPrices.h"
#include "platform/outside/SimulatedAdNetwork.h"
#include "platform/time/Time.h"
#include "services/SafeAreaCanvas.h"
#include "services/ScenesController.h"
#include "tables/GameLimits.h"

GreedyPolicy::Widget::Widget(const std::string& path) : path_(path) {
  std::size_t from = 0;
  while (true) {
    const std::size_t slash = path.find('/', from);
    // On the last name slash is npos, so the length is huge and substr stops at the end of the
    // path. "MainPanel/OrnamentalBtn" gives two names.
    names_.push_back(path.substr(from, slash - from));
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
}

platform::GameObject* GreedyPolicy::Widget::Find(platform::GameObject& root) {
  // A living object may have been renamed or moved since it was found, so its place is checked
  // before the kept reference is used.
  if (platform::GameObject* known = found_.get(); known && StillAt(*known, root)) return known;
  platform::GameObject* found = Walk(root);
  found_ = found;
  return found;
}

bool GreedyPolicy::Widget::StillAt(const platform::GameObject& object,
                                   const platform::GameObject& root) const {
  const platform::GameObject* at = &object;
  // Climbs from the object towards the root, matching names from last to first. After the loop, at
  // is the parent of the top name: it must be the root itself or the safe area directly under it.
  for (auto name = names_.rbegin(); name != names_.rend(); ++name) {
    if (!at || at->name() != *name) return false;
    at = at->parent();
  }
  if (at == &root) return true;
  return at && at->name() == SafeAreaCanvas::kSafeAreaName && at->parent() == &root;
}

platform::GameObject* GreedyPolicy::Widget::Walk(platform::GameObject& root) const {
  return SafeAreaCanvas::FindOnCanvas(root, path_);
}

bool GreedyPolicy::Shown(Widget& widget) {
  const platform::GameObject* object = widget.Find(ui_);
  return object && object->activeInHierarchy();
}

bool GreedyPolicy::TapIfReady(Widget& widget) {
  platform::GameObject* object = widget.Find(ui_);
  if (!object || !object->activeInHierarchy()) return false;
  auto* button = object->GetComponent<platform::Button>();
  if (!button || !button->interactable) return false;
  button->Click();
  return true;
}

bool GreedyPolicy::Act() {
  // Nothing can be tapped while an ad covers the screen.
  if (platform::SimulatedAdNetwork::Current().showing()) return false;
  // A claim popup holds the player until it is claimed.
  for (ClaimPopup& popup : claims_) {
    // Returns even when the claim taps nothing, so that nothing behind the popup is pressed while
    // it waits.
    if (Shown(popup.popup)) return Claim(popup);
  }
  // No claim popup is open, so the next one starts a wait of its own.
  waitingSince_.reset();
  // Before the popups close: the world popup stays open for its switch.
  return SwitchToUnlockedWorld() || ClosePopups() || TapIfReady(levelUp_) ||
         (videos_ == Videos::All && TakeOffers()) || BuyCheapest();
}

bool GreedyPolicy::Claim(ClaimPopup& popup) {
  if (videos_ == Videos::All) {
    if (TapIfReady(popup.video)) return true;
    const double now = platform::Time::time();
    if (!waitingSince_) waitingSince_ = now;
    // A wait that began at game time 100 taps nothing until 105, then falls through to the plain
    // claim. The video button is tried first on every look, so a video that loads in between is
    // still taken.
    if (now - *waitingSince_ < kVideoWaitSeconds) return false;
  }
  return TapIfReady(popup.claim);
}

bool GreedyPolicy::ClosePopups() {
  for (Widget& close : closes_) {
    if (TapIfReady(close)) return true;
  }
  return false;
}

bool GreedyPolicy::TakeOffers() {
  for (Widget& offer : offers_) {
    if (TapIfReady(offer)) return true;
  }
  return false;
}

bool GreedyPolicy::SwitchToUnlockedWorld() {
  const int level = PlayerProgress::Instance().PlayerLevel();
  int newest = 0;
  for (int i = 0; i < static_cast<int>(GameLimits::kWorldUnlockLevels.size()); ++i) {
    // The last threshold reached wins, which relies on the unlock levels being in ascending order.
    // The result counts worlds from 1, and 0 means none is reached.
    if (level >= GameLimits::kWorldUnlockLevels[i]) newest = i + 1;
  }
  if (static_cast<int>(ScenesController::StoredWorld()) >= newest) return false;
  // Switching takes two looks: the first opens the popup, the next taps the world inside it.
  if (!Shown(worldsPopup_)) return TapIfReady(worldsOpen_);
  return TapIfReady(worlds_[newest - 1]);
}

bool GreedyPolicy::BuyCheapest() {
  PlayerProgress& progress = PlayerProgress::Instance();
  const float balance = CoinsController::Instance().Coins();
  float bestPrice = std::numeric_limits<float>::infinity();
  Widget* button = nullptr;
  Widget* popup = nullptr;  // where the button is, when not on the main screen
  const auto consider = [&](int level, int top, float price, Widget& candidate, Widget* within) {
    // The price must be strictly below the balance: with 100 coins, an item costing 100 is left
    // alone. At equal prices the one considered first is kept, so tools come before speed.
    if (level >= top || price >= balance || price >= bestPrice) return;
    bestPrice = price;
    button = &candidate;
    popup = within;
  };
  // Each level read once: nothing changes them while the player looks.
  const int tools = progress.ToolsLevel();
  const int speed = progress.SpeedLevel();
  const int garbage = progress.GarbageLevel();
  consider(tools, GameLimits::kTopUpgradeLevel, UpgradePrice(ItemType::ToolsLevel, tools), tools_,
           nullptr);
  consider(speed, GameLimits::kTopUpgradeLevel, UpgradePrice(ItemType::SpeedLevel, speed), speed_,
           nullptr);
  consider(garbage, GameLimits::kTopUpgradeLevel, UpgradePrice(ItemType::GarbageLevel, garbage),
           garbage_, nullptr);
  CityOrnamentsManager& decorations = CityOrnamentsManager::Current();
  const int bus = decorations.GetCurrentItemsLv(Ornamental::bus);
  const int lamp = decorations.GetCurrentItemsLv(Ornamental::streetlamp);
  // The arguments are evaluated before consider runs its own level test, so this check keeps
  // DecorationPrice from being asked about a decoration already at the top level.
  if (bus < GameLimits::kTopDecorationLevel) {
    consider(bus, GameLimits::kTopDecorationLevel, DecorationPrice(Ornamental::bus, bus), bus_,
             &decorations_);
  }
  if (lamp < GameLimits::kTopDecorationLevel) {
    consider(lamp, GameLimits::kTopDecorationLevel, DecorationPrice(Ornamental::streetlamp, lamp),
             streetlamp_, &decorations_);
  }
  if (!button) return false;
  // A decoration is bought inside its popup, which the next look closes.
  if (popup) TapIfReady(*popup);
  // The result depends on the buy button alone; opening the popup just before does not count as
  // success.
  return TapIfReady(*button);
}
