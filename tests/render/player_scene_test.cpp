#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "content/PlayerScene.h"
#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "platform/device/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "render/FrameLoop.h"
#include "render/OffscreenSurface.h"
#include "render/SdlLibrary.h"
#include "support/Fresh.h"
#include "ui/MainPanel.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kStep = 1.0f / 60.0f;

// The game a player sees, played through the window's own input path.
class PlayerSceneInWindow : public testing_support::Fresh {
 protected:
  PlayerSceneInWindow() {
    platform::Screen::SetSize(kWidth, kHeight);
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    content::BuildPlayerScene(*scene);
    loop.emplace(*scene, target);
    Frames(30);
  }
  ~PlayerSceneInWindow() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) loop->RunFrame(kStep);
  }

  // A mouse tap on the middle of a named interface element.
  void TapOn(const char* name) {
    platform::GameObject* element = scene->Find(name);
    ASSERT_NE(element, nullptr) << name;
    const glm::vec3 middle = element->transform().position();  // screen pixels on an overlay
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = static_cast<Sint32>(middle.x);
      event.button.y = static_cast<Sint32>(kHeight - middle.y);
      SDL_PushEvent(&event);
      Frames(2);
    }
  }

  void Key(SDL_Keycode key) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{};
      event.type = type;
      event.key.keysym.sym = key;
      SDL_PushEvent(&event);
      Frames(2);
    }
  }

  render::SdlLibrary sdl{SDL_INIT_EVENTS};
  render::OffscreenSurface target{kWidth, kHeight};
  std::optional<render::FrameLoop> loop;
};

TEST_F(PlayerSceneInWindow, TappingTheSettingsButtonOpensItsPopupAndTheBackKeyClosesIt) {
  const platform::Ref<platform::GameObject> popup = MainPanel::Instance()->SettingPopup;
  ASSERT_TRUE(popup);
  ASSERT_FALSE(popup->activeSelf());
  TapOn("SettingBtn");
  Frames(30);
  EXPECT_TRUE(popup->activeSelf());
  Key(SDLK_ESCAPE);
  Frames(30);
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(PlayerSceneInWindow, TappingAnAffordableUpgradeButtonRaisesItsLevel) {
  CoinsController::Instance().IncreaseCoins(1000000, true);
  Frames(5);
  ASSERT_EQ(PlayerProgress::Instance().GarbageLevel(), 1);
  TapOn("GarbageButton");
  Frames(5);
  EXPECT_EQ(PlayerProgress::Instance().GarbageLevel(), 2);
}

}  // namespace
