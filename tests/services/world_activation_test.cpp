/*
 * Exercises one call, ScenesController::ChangeScenarios, and checks what changes around it: which
 * world roots are active, which ScenesManager is current, which world is stored, and what the
 * upgrade buttons and the countdown show. The fixture builds the scene and runs one frame, after
 * which the tests switch worlds and read the results straight away, with no further frame. The
 * pieces meet through PlayerPrefs keys that end in the world's name and through static accessors,
 * so a test must write a world's keys before it switches to that world.
 */
#include "services/ScenesController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/EndPoint.h"
#include "core/CoinsController.h"
#include "core/CountdownTimeController.h"
#include "core/StoreKeys.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "services/ScenesManager.h"
#include "support/Fresh.h"
#include "tables/DataController.h"
#include "ui/ItemButton.h"
#include "ui/MainPanel.h"

namespace {

using platform::GameObject;
using platform::PlayerPrefs;

// Something inside a world: counts its activations and notes the world it
// finds stored when it wakes.
class WorldContent : public platform::Behaviour {
 public:
  void OnEnable() override {
    ++enabled;
    // Read at the moment of waking, so a test can tell whether the new world was stored before or
    // after its root was activated.
    storedWorldOnEnable = StoreKeys::CurrentWorld();
  }
  void OnDisable() override { ++disabled; }

  int enabled = 0;
  int disabled = 0;
  std::string storedWorldOnEnable;
};

// Borrowed pointers to objects created through the scene; nothing here deletes them.
struct World {
  GameObject* root = nullptr;
  ScenesManager* manager = nullptr;
  platform::ParticleEffect* celebration = nullptr;
  WorldContent* content = nullptr;
};

// Roots of worlds 1 to 3 with their switch, the main panel with the three
// upgrade buttons and the double-income countdown, over the real tables;
// world 1 shown.
class WorldActivation : public testing_support::Fresh {
 protected:
  WorldActivation() {
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    DataController::Instance().Init();
    {
      // This guard's scope closes before the first frame runs, so fields assigned after
      // AddComponent, such as itemType, Root and Timer, are set by then.
      platform::Scene::Construction building(*scene);
      scenes = &scene->CreateObject("Scenes").AddComponent<ScenesController>();
      // The order fixes the indices the tests use: worlds[0] is World_1, worlds[2] is World_3.
      for (WorldId type : {WorldId::World_1, WorldId::World_2, WorldId::World_3}) {
        worlds.push_back(AddWorld(type));
      }
      GameObject& ui = scene->CreateObject("MainPanel");
      auto& panel = ui.AddComponent<MainPanel>();
      GameObject& upgrades = scene->CreateObject("Upgrades", &ui);
      panel.Root = upgrades;
      // LevelLabels() follows this order, so buttons[0] is tools, buttons[1] speed and buttons[2]
      // garbage.
      for (ItemType type : {ItemType::ToolsLevel, ItemType::SpeedLevel, ItemType::GarbageLevel}) {
        GameObject& object = scene->CreateObject("ItemButton", &upgrades);
        auto& button = object.AddComponent<ItemButton>();
        button.itemType = type;
        button.LvText = scene->CreateObject("Lv", &object).AddComponent<platform::Text>();
        button.LvPrice = scene->CreateObject("Price", &object).AddComponent<platform::Text>();
        buttons.push_back(&button);
      }
      GameObject& countdownObject = scene->CreateObject("Countdown");
      countdown = &countdownObject.AddComponent<CountdownTimeController>();
      GameObject& timerPanel = scene->CreateObject("Timer");
      timerAnimator = &timerPanel.AddComponent<platform::Animator>();
      timerAnimator->AddState("In", 0.5f);
      timerAnimator->AddState("Out", 0.5f);
      countdown->Timer = timerPanel;
    }
    Run(1);  // the panel starts and shows the stored world
  }

  World AddWorld(WorldId type) {
    World world;
    world.root = &scene->CreateObject(WorldIdName(type));
    world.manager = &world.root->AddComponent<ScenesManager>();
    world.manager->worldId = type;
    world.celebration = &world.root->AddComponent<platform::ParticleEffect>();
    // Without this, waking the root could start the effect, and isPlaying() would no longer prove
    // that a car set it off.
    world.celebration->playOnAwake = false;
    world.content = &scene->CreateObject("City", world.root).AddComponent<WorldContent>();
    // Each root starts hidden, so one that is active later was shown by the controller. The
    // content is a child of the root and wakes and sleeps with it.
    world.root->SetActive(false);
    scenes->Scenes.emplace_back(*world.root);
    return world;
  }

  // One flag per entry of worlds, in order, so a root added by a test lengthens the result.
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const World& world : worlds) shown.push_back(world.root->activeSelf());
    return shown;
  }

  std::vector<std::string> LevelLabels() const {
    std::vector<std::string> labels;
    for (const ItemButton* button : buttons) labels.push_back(button->LvText->text);
    return labels;
  }

  ScenesController* scenes = nullptr;
  std::vector<World> worlds;
  std::vector<ItemButton*> buttons;
  CountdownTimeController* countdown = nullptr;
  platform::Animator* timerAnimator = nullptr;
};

using Labels = std::vector<std::string>;

TEST_F(WorldActivation, OnStartTheStoredWorldIsShown) {
  EXPECT_EQ(ScenesController::Instance(), scenes);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(ScenesManager::Instances(), worlds[0].manager);
  EXPECT_EQ(LevelLabels(), (Labels{"Lv.1", "Lv.1", "Lv.1"}));
}

TEST_F(WorldActivation, SwitchingShowsOnlyTheChosenWorldAndRefreshesWhatReadsItsKeys) {
  PlayerPrefs::SetInt("m_iToolsLv_World_2", 7);
  PlayerPrefs::SetInt("m_iSpeedLv_World_2", 3);
  // This key spells "lv" in lower case, unlike the two above; with another spelling the garbage
  // button would not show Lv.20.
  PlayerPrefs::SetInt("m_iGarbagelv_World_2", 20);
  PlayerPrefs::SetFloat("MinuteReward_World_2", 120);
  // Off() is true while a countdown runs, despite its name. It must be false here, or the check
  // after the switch would prove nothing.
  ASSERT_FALSE(CountdownTimeController::Off());

  scenes->ChangeScenarios(WorldId::World_2);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(ScenesManager::Instances(), worlds[1].manager);
  EXPECT_EQ(PlayerPrefs::GetString(StoreKeys::WorldId), "World_2");
  EXPECT_EQ(LevelLabels(), (Labels{"Lv.7", "Lv.3", "Lv.20"}));
  const DataController& tables = DataController::Instance();
  // The expected price is the tools price at level 7 times the World_2 factor in row 7, taken from
  // the tables so that new table values do not break the test.
  EXPECT_EQ(buttons[0]->LvPrice->text,
            "$ " + CoinsController::GetCoinUnitNumber(tables.ToolsDataList.at(7).LvPice *
                                                      tables.WorldPriceDataList.at(7).World_2));
  // Garbage is at level 20, where the button shows a word in place of a price.
  EXPECT_EQ(buttons[2]->LvPrice->text, "Max");
  // The stored countdown of the new world resumes.
  EXPECT_TRUE(CountdownTimeController::Off());
  EXPECT_EQ(timerAnimator->currentState(), "In");
}

TEST_F(WorldActivation, WhatWakesUnderTheNewRootStillFindsThePreviousWorldStored) {
  scenes->ChangeScenarios(WorldId::World_3);
  // The root is activated before the new id is stored, so the content still reads World_1. The
  // second switch then reads World_3, which shows that the first did store its id in the end.
  EXPECT_EQ(worlds[2].content->storedWorldOnEnable, "World_1");
  scenes->ChangeScenarios(WorldId::World_2);
  EXPECT_EQ(worlds[1].content->storedWorldOnEnable, "World_3");
}

TEST_F(WorldActivation, ChoosingTheCurrentWorldAgainRestartsEverythingUnderItsRoot) {
  WorldContent& content = *worlds[0].content;
  // Set-up has already toggled the content, so the test compares against these counts, not zero.
  const int enabled = content.enabled;
  const int disabled = content.disabled;
  scenes->ChangeScenarios(WorldId::World_1);
  EXPECT_EQ(content.disabled, disabled + 1);
  EXPECT_EQ(content.enabled, enabled + 1);
  EXPECT_TRUE(worlds[0].root->activeSelf());
}

TEST_F(WorldActivation, TwoRootsOfOneWorldAreBothShownAndTheLastBecomesCurrent) {
  // Joins both worlds and the controller's list as a fourth entry, so World_2 now matches indices
  // 1 and 3.
  worlds.push_back(AddWorld(WorldId::World_2));
  scenes->ChangeScenarios(WorldId::World_2);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(ScenesManager::Instances(), worlds[3].manager);
}

TEST_F(WorldActivation, AWorldNoRootCarriesHidesEveryRootYetIsStoredAndRefreshed) {
  PlayerPrefs::SetInt("m_iToolsLv_World_4", 9);
  PlayerPrefs::SetFloat("MinuteReward_World_4", 30);
  scenes->ChangeScenarios(WorldId::World_4);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(PlayerPrefs::GetString(StoreKeys::WorldId), "World_4");
  // The last world shown stays the current manager.
  EXPECT_EQ(ScenesManager::Instances(), worlds[0].manager);
  // Only the tools level was stored for World_4; the other two fall back to level 1.
  EXPECT_EQ(LevelLabels(), (Labels{"Lv.9", "Lv.1", "Lv.1"}));
  EXPECT_TRUE(CountdownTimeController::Off());
}

TEST_F(WorldActivation, ACarReachingTheRouteEndPlaysTheCurrentWorldsCelebration) {
  scenes->ChangeScenarios(WorldId::World_2);
  auto& end = scene->CreateObject("EndPoint", worlds[1].root).AddComponent<EndPoint>();
  GameObject& car = scene->CreateObject("Car");
  car.tag = "Car";
  auto& carBody = car.AddComponent<platform::BoxCollider>();
  GameObject& walker = scene->CreateObject("Pedestrian");
  walker.tag = "Player";
  auto& walkerBody = walker.AddComponent<platform::BoxCollider>();

  // The walker goes first: once the car has started the effect, a wrongly accepted walker would go
  // unnoticed.
  end.OnCollisionEnter({walkerBody, walker, nullptr});
  EXPECT_FALSE(worlds[1].celebration->isPlaying());
  end.OnCollisionEnter({carBody, car, nullptr});
  EXPECT_TRUE(worlds[1].celebration->isPlaying());
  EXPECT_FALSE(worlds[0].celebration->isPlaying());
}

}  // namespace
