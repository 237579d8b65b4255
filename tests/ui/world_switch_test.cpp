/*
 * Builds a small scene with four world roots, a main panel and the world popup, then checks what a
 * player would meet: which root is active, which buttons are locked, how they are tinted and what
 * progress each world shows. Each test calls Build first; most then set a level, open the popup
 * and click a world button, whose listener calls the matching switch on the panel. The fixture's
 * pointers reach the scene objects, while the stored world, coins and levels are read through
 * PlayerPrefs and singletons.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "core/StoreKeys.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "services/ScenesController.h"
#include "services/ScenesManager.h"
#include "support/Fresh.h"
#include "tables/DataController.h"
#include "ui/ChangeScenariosItem.h"
#include "ui/ChangeScenariosWin.h"
#include "ui/ItemButton.h"
#include "ui/MainPanel.h"

namespace {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::PlayerPrefs;

// Channels are written as 0 to 255 and scaled to 0 to 1: 134 becomes about 0.525 and the alpha of
// 255 becomes 1.
const Color kCurrentTint = Color(134, 197, 255, 255) / 255.0f;
// White at alpha 150 / 255, about 0.59. It is expected on every world button, the current one
// included.
const Color kDisabledTint = Color(255, 255, 255, 150) / 255.0f;

// The order matters: entry i here belongs to roots[i], worlds[i] and switches[i], so all four must
// be changed together.
constexpr WorldId kWorlds[] = {WorldId::World_1, WorldId::World_2, WorldId::World_3,
                               WorldId::World_4};

// One world button of the popup: its lock overlay, lock label and button.
struct WorldButton {
  Button* button = nullptr;
  ChangeScenariosItem* item = nullptr;
  GameObject* lock = nullptr;
};

// The four world roots with their switch, the main panel with the tools
// button under its root, and the world popup, closed: a placeholder child
// first, then one button per world bound to the panel's switch.
class WorldPopup : public testing_support::Fresh {
 protected:
  // A given storedWorld is written before any object exists, so whatever reads the key at start
  // finds it. Null leaves the key unwritten.
  void Build(const char* storedWorld = nullptr) {
    if (storedWorld) PlayerPrefs::SetString(StoreKeys::WorldId, storedWorld);
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    DataController::Instance().Init();
    // A named local, so that it lasts to the end of Build and covers the wiring of fields as well
    // as the creation of objects.
    platform::Scene::Construction building(*scene);
    auto& scenes = scene->CreateObject("Scenes").AddComponent<ScenesController>();
    for (std::size_t i = 0; i < roots.size(); ++i) {
      roots[i] = &scene->CreateObject(WorldIdName(kWorlds[i]));
      roots[i]->AddComponent<ScenesManager>().worldId = kWorlds[i];
      // All roots start inactive, so ActiveWorld gives 0 until something switches one on.
      roots[i]->SetActive(false);
      scenes.Scenes.emplace_back(*roots[i]);
    }

    GameObject& ui = scene->CreateObject("MainPanel");
    panel = &ui.AddComponent<MainPanel>();
    GameObject& upgrades = scene->CreateObject("Upgrades", &ui);
    panel->Root = upgrades;
    GameObject& toolsObject = scene->CreateObject("Tools", &upgrades);
    tools = &toolsObject.AddComponent<ItemButton>();
    tools->LvText = scene->CreateObject("Lv", &toolsObject).AddComponent<platform::Text>();

    GameObject& popup = scene->CreateObject("ChangeScenar");
    // Inactive before its components are added: one test relies on ChangeScenariosWin::Instance()
    // being null until the popup is first opened.
    popup.SetActive(false);
    panel->WorldsPopup = popup;
    popup.AddComponent<ChangeScenariosWin>();
    // Has a Button but no ChangeScenariosItem, which is what sets it apart from the world children
    // made below.
    placeholder = &scene->CreateObject("Item-No", &popup).AddComponent<Button>();
    void (MainPanel::*switches[])() = {&MainPanel::ChangeWorld_1, &MainPanel::ChangeWorld_2,
                                       &MainPanel::ChangeWorld_3, &MainPanel::ChangeWorld_4};
    for (std::size_t i = 0; i < worlds.size(); ++i) {
      GameObject& object = scene->CreateObject("World", &popup);
      WorldButton& world = worlds[i];
      world.button = &object.AddComponent<Button>();
      // The listener copies the panel pointer and the member pointer, because the switches array
      // is gone once Build returns and the clicks come later.
      world.button->onClick.AddListener(
          [screen = panel, change = switches[i]] { (screen->*change)(); });
      world.item = &object.AddComponent<ChangeScenariosItem>();
      world.item->scenesType = kWorlds[i];
      world.item->LockTextLv =
          scene->CreateObject("LockText", &object).AddComponent<platform::Text>();
      world.lock = &scene->CreateObject("Lock", &object);
      world.item->LockObj = {*world.lock};
    }
  }

  // Tests call this after a change of level and expect the locks to have caught up when it
  // returns.
  void Frame() { Run(1, 0.25f); }
  void OpenPopup() {
    panel->OpenChangeScenariosPopup();
    Frame();
  }
  static void SetLevel(int level) { PlayerProgress::Instance().PlayerLevel(level); }

  // The world whose root is active, the only one.
  int ActiveWorld() const {
    // Gives 0 for no active root, 1 to 4 for a single one and -1 for several. With the first and
    // third active it goes 1, then -1, and it can't return to a valid number after that.
    int active = 0;
    for (std::size_t i = 0; i < roots.size(); ++i) {
      if (roots[i]->activeSelf()) active = active ? -1 : static_cast<int>(i) + 1;
    }
    return active;
  }

  bool Tinted(std::size_t index) const {
    return worlds[index].button->colors.normalColor == kCurrentTint;
  }

  std::array<GameObject*, 4> roots{};
  std::array<WorldButton, 4> worlds{};
  MainPanel* panel = nullptr;
  ItemButton* tools = nullptr;
  Button* placeholder = nullptr;
};

// Each threshold is tried one level below and exactly at it. The levels climb while one popup
// stays open, so unlocking is checked as a live change, not just at opening.
TEST_F(WorldPopup, WorldsUnlockAtLevels15And25And35) {
  Build();
  OpenPopup();
  struct Case {
    int level;
    std::array<bool, 4> unlocked;
  };
  const Case cases[] = {
      {1, {true, false, false, false}}, {14, {true, false, false, false}},
      {15, {true, true, false, false}}, {24, {true, true, false, false}},
      {25, {true, true, true, false}},  {34, {true, true, true, false}},
      {35, {true, true, true, true}},
  };
  // The first entry is never compared, since world 1 is unlocked in every case.
  const char* lockTexts[] = {"", "Lv.15", "Lv.25", "Lv.35"};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    SetLevel(c.level);
    Frame();
    for (std::size_t i = 0; i < worlds.size(); ++i) {
      SCOPED_TRACE("world " + std::to_string(i + 1));
      EXPECT_EQ(worlds[i].button->interactable, c.unlocked[i]);
      EXPECT_EQ(worlds[i].lock->activeSelf(), !c.unlocked[i]);
      // The label matters only under a lock; what it reads on an unlocked world is left open.
      if (!c.unlocked[i]) {
        EXPECT_EQ(worlds[i].item->LockTextLv->text, lockTexts[i]);
      }
    }
  }
}

TEST_F(WorldPopup, TheLevelUpTo15UnlocksTheSecondWorldWithinAFrame) {
  Build();
  SetLevel(14);
  OpenPopup();
  // One level short of the threshold, so this click must leave world 1 active.
  worlds[1].button->Click();
  EXPECT_EQ(ActiveWorld(), 1);

  SetLevel(15);
  Frame();
  EXPECT_FALSE(worlds[1].lock->activeSelf());
  worlds[1].button->Click();
  EXPECT_EQ(ActiveWorld(), 2);
  EXPECT_EQ(PlayerPrefs::GetString(StoreKeys::WorldId), "World_2");
}

TEST_F(WorldPopup, SwitchingTintsTheNewWorldBlueAndTheOthersWhite) {
  Build();
  // Level 30 unlocks worlds 1 to 3 but not 4, so the loop below also covers the colours of a
  // locked button.
  SetLevel(30);
  OpenPopup();
  // Without world 1 tinted at first, the white expected of it later would not show a change.
  ASSERT_TRUE(Tinted(0));
  worlds[2].button->Click();
  EXPECT_EQ(ActiveWorld(), 3);
  for (std::size_t i = 0; i < worlds.size(); ++i) {
    SCOPED_TRACE("world " + std::to_string(i + 1));
    const platform::ColorBlock& colors = worlds[i].button->colors;
    const Color expected = i == 2 ? kCurrentTint : platform::colors::white;
    EXPECT_EQ(colors.normalColor, expected);
    EXPECT_EQ(colors.highlightedColor, expected);
    EXPECT_EQ(colors.pressedColor, expected);
    EXPECT_EQ(colors.disabledColor, kDisabledTint);
    EXPECT_FLOAT_EQ(colors.colorMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(colors.fadeDuration, 0.1f);
  }
  // Between refreshes the lock rule decides: every unlocked world can be pressed.
  EXPECT_FALSE(worlds[0].button->interactable);
  Frame();
  EXPECT_TRUE(worlds[0].button->interactable);
  EXPECT_TRUE(worlds[2].button->interactable);
}

TEST_F(WorldPopup, ThePlaceholderChildIsNoWorldButton) {
  Build();
  OpenPopup();
  const ChangeScenariosWin* popup = ChangeScenariosWin::Instance();
  ASSERT_NE(popup, nullptr);
  // Stops the test here on a wrong size, before the first element is read.
  ASSERT_EQ(popup->SceneItemList.size(), 4u);
  EXPECT_EQ(popup->SceneItemList[0].get(), worlds[0].button);
  // Still equal to a default ColorBlock, so the tinting passed this child by.
  EXPECT_EQ(placeholder->colors.normalColor, platform::ColorBlock{}.normalColor);
  EXPECT_TRUE(placeholder->interactable);
}

TEST_F(WorldPopup, TheFirstOpeningTintsTheStoredWorldAndLaterSwitchesRetint) {
  Build();
  SetLevel(35);
  EXPECT_EQ(ChangeScenariosWin::Instance(), nullptr);
  // No popup instance exists yet to be tinted, so the panel must manage without one and the
  // opening below must pick up the current world.
  panel->ChangeWorld_4();  // before the popup was ever opened
  EXPECT_EQ(ActiveWorld(), 4);
  OpenPopup();
  EXPECT_TRUE(Tinted(3));
  EXPECT_FALSE(Tinted(0));
}

// The popup stays closed here: one frame is enough for the stored world to come back.
TEST_F(WorldPopup, TheMainPanelRestoresTheStoredWorldWhenItStarts) {
  Build("World_3");
  Frame();
  EXPECT_EQ(ActiveWorld(), 3);
  EXPECT_EQ(ScenesManager::Instances()->worldId, WorldId::World_3);
}

TEST_F(WorldPopup, AStoredNameThatIsNoWorldSwitchesNothing) {
  Build("World_9");
  Frame();
  EXPECT_EQ(ActiveWorld(), 0);
  // The unknown name stays stored; it is not replaced by a default world.
  EXPECT_EQ(PlayerPrefs::GetString(StoreKeys::WorldId), "World_9");
}

TEST_F(WorldPopup, EachWorldKeepsItsOwnProgressAndThePlayerLevelIsShared) {
  Build();
  // Enough for world 2, which opens at 15.
  SetLevel(20);
  OpenPopup();
  PlayerProgress& progress = PlayerProgress::Instance();
  CoinsController& wallet = CoinsController::Instance();
  // World 1 is left with 500 coins and tools level 4. World 2 must then start from 0 coins and
  // level 1, and the 50 coins earned there must not touch the 500.
  wallet.Coins(500);
  progress.ToolsLevel(4);

  worlds[1].button->Click();
  EXPECT_FLOAT_EQ(wallet.Coins(), 0.0f);
  EXPECT_EQ(progress.ToolsLevel(), 1);
  EXPECT_EQ(progress.PlayerLevel(), 20);
  // Read with no frame in between, so the switch itself has to refresh the label.
  EXPECT_EQ(tools->LvText->text, "Lv.1");
  wallet.Coins(50);

  Frame();  // a later tap
  worlds[0].button->Click();
  EXPECT_FLOAT_EQ(wallet.Coins(), 500.0f);
  EXPECT_EQ(progress.ToolsLevel(), 4);
  EXPECT_EQ(tools->LvText->text, "Lv.4");
  // A switch can leave a button not pressable until the next frame, as the tint test checks for
  // world 1, so each further tap waits for one.
  Frame();
  worlds[1].button->Click();
  EXPECT_FLOAT_EQ(wallet.Coins(), 50.0f);
}

}  // namespace
