/*
 * Builds the player's scene on an off-screen surface and drives it with synthetic SDL events, so
 * input takes the queue and the frame loop just as it would from a window. The fixture sets the
 * screen size and resource root, builds the scene, then starts the loop; tests push events and run
 * frames for them to take effect. SDL counts y down from the top and the interface counts it up
 * from the bottom, so points are flipped between the two. The tests cover buttons, the back key
 * and how the camera answers taps and drags.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "SdlEvents.h"
#include "content/PlayerScene.h"
#include "content/VisualEffectsContent.h"
#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "platform/device/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiHitTest.h"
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
  // Order matters: the size and resource root are in place before the scene is built, and the loop
  // is made on the built scene. The queue is emptied first so that leftover events do not reach
  // the first frame. The 30 frames give the scene half a second to settle.
  PlayerSceneInWindow() {
    platform::Screen::SetSize(kWidth, kHeight);
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    content::BuildPlayerScene(*scene);
    loop.emplace(*scene, target);
    Frames(30);
  }
  // The SDL queue is shared by the process, so unread events would otherwise reach a later test.
  // The body runs before the members are destroyed, while `sdl` is still alive.
  ~PlayerSceneInWindow() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) loop->RunFrame(kStep);
  }

  // A mouse tap on the middle of a named interface element.
  void TapOn(const char* name) {
    platform::GameObject* element = scene->Find(name);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_NE(element, nullptr) << name;
    const glm::vec3 middle = element->transform().position();  // screen pixels on an overlay
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = static_cast<Sint32>(middle.x);
      // Flips y for SDL: an element 100 pixels above the bottom is at 960 - 100 = 860.
      event.button.y = static_cast<Sint32>(kHeight - middle.y);
      SDL_PushEvent(&event);
      // Runs inside the loop, so the press and the release are seen in different frames.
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

  // Declaration order is also lifetime order: the loop is destroyed first, then the surface, and
  // SDL last. The loop is optional because it can only be made once the constructor has built the
  // scene.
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
  // Pins the starting level, so that reaching 2 below means exactly one upgrade was bought.
  ASSERT_EQ(PlayerProgress::Instance().GarbageLevel(), 1);
  TapOn("GarbageButton");
  Frames(5);
  EXPECT_EQ(PlayerProgress::Instance().GarbageLevel(), 2);
}

// Window points (y down) on the city with no interface over them.
constexpr glm::vec2 kEarlier{450, 700};
// Lies 300 pixels left of and 150 above kEarlier, so a move wrongly measured from the earlier
// point would be large and plain to see.
constexpr glm::vec2 kTapped{150, 550};

enum class Tapper { Mouse, Touch };

struct CameraTapCase {
  const char* name;
  Tapper tapper;
  bool onStay;  // the second tap on the Stay button that closes the exit popup
};

// The fixture already brings the gtest base class, so the parameter comes through
// WithParamInterface instead of TestWithParam.
class CameraTaps : public PlayerSceneInWindow, public testing::WithParamInterface<CameraTapCase> {
 protected:
  static void Push(SDL_Event event) { SDL_PushEvent(&event); }

  static SDL_Event Mouse(Uint32 type, glm::vec2 at, bool fromTouch) {
    SDL_Event event{};
    event.type = type;
    // Motion and button data are separate members of the SDL_Event union, so the one that matches
    // the type has to be filled. SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
    if (type == SDL_MOUSEMOTION) {
      event.motion.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
      event.motion.x = static_cast<Sint32>(at.x);
      event.motion.y = static_cast<Sint32>(at.y);
    } else {
      event.button.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = static_cast<Sint32>(at.x);
      event.button.y = static_cast<Sint32>(at.y);
    }
    return event;
  }

  static SDL_Event Finger(Uint32 type, glm::vec2 at) {
    SDL_Event event{};
    event.type = type;
    // The id has no meaning of its own, but it must be the same for the press and the release.
    event.tfinger.fingerId = 5;
    // SDL gives finger positions as fractions of the window: x 150 of 540 is about 0.28.
    event.tfinger.x = at.x / kWidth;
    event.tfinger.y = at.y / kHeight;
    return event;
  }

  // A tap in one go, as a mouse or as SDL delivers a touch: the mouse it
  // makes up first, then the finger.
  static void Tap(Tapper tapper, glm::vec2 at) {
    // No frame runs between these pushes, so the whole tap waits in the queue for the next frame.
    // This differs from TapOn, which runs frames between press and release.
    const bool touch = tapper == Tapper::Touch;
    Push(Mouse(SDL_MOUSEMOTION, at, touch));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, at, touch));
    if (touch) Push(Finger(SDL_FINGERDOWN, at));
    Push(Mouse(SDL_MOUSEBUTTONUP, at, touch));
    if (touch) Push(Finger(SDL_FINGERUP, at));
  }

  glm::vec2 Middle(const char* name) const {
    const glm::vec3 at = scene->Find(name)->transform().position();
    return {at.x, kHeight - at.y};
  }

  glm::vec3 Camera() const {
    return scene->Find(content::kWorldCameraName)->transform().position();
  }
};

TEST_P(CameraTaps, ATapMovesNoCamera) {
  const CameraTapCase& c = GetParam();
  // ElementAt takes y up, so 700 becomes 260 and 550 becomes 410. An interface element at either
  // point would take the tap and make the test meaningless.
  for (const glm::vec2 at : {kEarlier, kTapped}) {
    ASSERT_EQ(platform::ElementAt(*scene, {at.x, kHeight - at.y}), nullptr) << "on the city";
  }
  const glm::vec3 before = Camera();
  // Leaves a pointer position behind. The next tap is elsewhere, and the camera must not take the
  // way between the two as a drag.
  Tap(c.tapper, kEarlier);
  Frames(10);
  ASSERT_EQ(Camera(), before);
  if (c.onStay) {
    // With no other popup open, the back key opens the exit popup, whose Stay button then takes
    // the second tap.
    Key(SDLK_ESCAPE);
    Frames(30);
    ASSERT_TRUE(MainPanel::Instance()->ExitPopup->activeSelf());
    Tap(c.tapper, Middle("Stay"));
    Frames(10);
    EXPECT_FALSE(MainPanel::Instance()->ExitPopup->activeSelf());
  } else {
    Tap(c.tapper, kTapped);
    Frames(10);
  }
  EXPECT_EQ(Camera(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraTaps,
                         testing::Values(CameraTapCase{"MouseOnTheCity", Tapper::Mouse, false},
                                         CameraTapCase{"TouchOnTheCity", Tapper::Touch, false},
                                         CameraTapCase{"MouseOnStay", Tapper::Mouse, true},
                                         CameraTapCase{"TouchOnStay", Tapper::Touch, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerSceneInWindow, ADragMovesTheCameraByThePointersWayFromThePress) {
  const glm::vec3 before = scene->Find(content::kWorldCameraName)->transform().position();
  const auto push = [](Uint32 type, glm::vec2 at) {
    SDL_Event event = render_testing::MouseEvent(type, at);
    SDL_PushEvent(&event);
  };
  push(SDL_MOUSEMOTION, kEarlier);
  Frames(5);
  push(SDL_MOUSEMOTION, kTapped);
  push(SDL_MOUSEBUTTONDOWN, kTapped);
  // The move to the new point and the press arrive in this one frame, before the drag begins.
  Frames(1);
  push(SDL_MOUSEMOTION, kTapped + glm::vec2(20, 0));
  Frames(1);
  const glm::vec3 after = scene->Find(content::kWorldCameraName)->transform().position();
  // Twenty pixels move the camera 2 units, a tenth of a unit per pixel. Measured from kEarlier the
  // way would be 170 - 450 = -280 pixels, or -28 units.
  EXPECT_FLOAT_EQ(after.x - before.x, 2.0f)
      << "twenty pixels right, not the way from the earlier point";
  EXPECT_FLOAT_EQ(after.z, before.z);
  push(SDL_MOUSEBUTTONUP, kTapped + glm::vec2(20, 0));
  Frames(1);
}

}  // namespace
