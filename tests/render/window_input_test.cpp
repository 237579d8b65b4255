/*
 * Drives whole frames of the game from SDL events and checks what reaches the button, the game's
 * input state and an ad shown over both. The push helpers take points in screen space, y up from
 * the bottom, flip them to window space and put them into SDL's queue. Frame then lets the loop
 * take them, and the probe's Update copies what the game saw, so a push has no effect on the
 * assertions until the next Frame. AdOverlayInput adds a simulated ad network with an interstitial
 * to load, which competes with the game for the same taps.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenScene.h"
#include "SdlEvents.h"
#include "platform/device/Input.h"
#include "platform/outside/AdAppKey.h"
#include "platform/outside/SimulatedAdNetwork.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "render/AdOverlay.h"
#include "render/FrameLoop.h"

namespace {

using platform::GameObject;
using platform::Input;
using render_testing::OffscreenScene;
using render_testing::ScreenBox;

constexpr float kStep = 1.0f / 60.0f;

// What the game saw of the input in its last Update.
class InputProbe : public platform::Behaviour {
 public:
  bool pressed = false;
  bool released = false;
  bool back = false;
  glm::vec2 pointer{0.0f};
  std::vector<platform::Touch> touches;

  // Button and key changes hold for a single frame, so they are copied during Update and read by
  // the test after Frame returns; the next Update overwrites them.
  void Update() override {
    pressed = Input::GetMouseButtonDown(0);
    released = Input::GetMouseButtonUp(0);
    back = Input::GetKeyDown(platform::KeyCode::Escape);
    pointer = Input::mousePosition();
    touches = Input::touches();
  }
};

// The window's own path: events go into SDL's queue and one frame of the
// loop takes them, as in play.
class WindowInput : public OffscreenScene {
 protected:
  WindowInput()
      : face(AddImage(ui, "buy", kButtonBox, {1, 1, 1, 1})),
        button(face.AddComponent<platform::Button>()),
        probe(scene->CreateObject("probe").AddComponent<InputProbe>()) {
    // SDL has one event queue for the whole process, so events left by an earlier test would
    // otherwise reach this one's first frame.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    button.onClick.AddListener([this] { ++clicks; });
  }
  ~WindowInput() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

  // Left, bottom, width and height in screen points: x from 50 to 150, y from 100 to 150.
  static constexpr ScreenBox kButtonBox{50, 100, 100, 50};

  // Window points count from the top-left, y down.
  static glm::vec2 Window(glm::vec2 screen) { return {screen.x, kHeight - screen.y}; }

  static void PushMouse(Uint32 type, glm::vec2 screen, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event = render_testing::MouseEvent(type, Window(screen), button);
    SDL_PushEvent(&event);
  }

  static void PushFinger(Uint32 type, SDL_FingerID finger, glm::vec2 screen) {
    // SDL gives finger positions as fractions of the window, which is why the window's size goes
    // along; a mouse event carries plain points.
    SDL_Event event =
        render_testing::FingerEvent(type, finger, Window(screen), glm::vec2(kWidth, kHeight));
    SDL_PushEvent(&event);
  }

  static void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event event = render_testing::KeyEvent(type, key);
    SDL_PushEvent(&event);
  }

  bool Frame() { return loop.RunFrame(kStep); }

  // The button is added to face in the constructor's initialiser list, so face must be declared,
  // and thus initialised, first.
  GameObject& face;
  platform::Button& button;
  InputProbe& probe;
  render::FrameLoop loop{*scene, target};
  int clicks = 0;
};

enum class Pointer { Mouse, Finger };
enum class Cover { None, Backdrop, ChildIcon };

struct TapCase {
  // Becomes the last part of the test's name, so it must be unique in the list and made of
  // letters, digits or underscores, as gtest demands.
  const char* name;
  Pointer pointer;
  bool interactable;
  Cover cover;
  glm::vec2 pressAt;
  glm::vec2 releaseAt;
  int clicks;
  // Frames between press and release, the first of them being the one that takes the press.
  int heldFrames = 1;
};

class Taps : public WindowInput, public testing::WithParamInterface<TapCase> {};

TEST_P(Taps, PressAndReleaseOverTheSameButtonClicksIt) {
  const TapCase c = GetParam();
  button.interactable = c.interactable;
  // At 60 frames a second the limit is reached after 30 frames, so the case with 27 held frames
  // (0.45 s) still clicks and the one with 33 (0.55 s) does not.
  button.longPressSeconds = 0.5f;
  // The backdrop covers the button's box and is added to the same ui after it, so it has to take
  // the press, half transparent as it is.
  if (c.cover == Cover::Backdrop) AddImage(ui, "popup backdrop", {0, 0, 200, 300}, {0, 0, 0, 0.5f});
  // The icon is a child of the button's face and spans 60 to 90 by 110 to 140 on screen, so
  // kOnIcon lies on it and the tap must still count for the button above it in the tree.
  if (c.cover == Cover::ChildIcon) AddImage(face, "icon", {10, 10, 30, 30}, {1, 1, 0, 1});
  Frame();
  if (c.pointer == Pointer::Mouse) {
    PushMouse(SDL_MOUSEBUTTONDOWN, c.pressAt);
  } else {
    PushFinger(SDL_FINGERDOWN, 77, c.pressAt);
  }
  for (int i = 0; i < c.heldFrames; ++i) Frame();
  EXPECT_EQ(clicks, 0) << "a press alone is no tap";
  if (c.pointer == Pointer::Mouse) {
    PushMouse(SDL_MOUSEMOTION, c.releaseAt);
    PushMouse(SDL_MOUSEBUTTONUP, c.releaseAt);
  } else {
    PushFinger(SDL_FINGERMOTION, 77, c.releaseAt);
    PushFinger(SDL_FINGERUP, 77, c.releaseAt);
  }
  Frame();
  EXPECT_EQ(clicks, c.clicks);
  // Whatever the outcome, a release must not leave the button held, not even one made off the
  // button.
  EXPECT_FALSE(button.pointerDown);
}

constexpr glm::vec2 kOnButton{100, 125};
constexpr glm::vec2 kOnIcon{70, 120};
constexpr glm::vec2 kOffButton{100, 250};

INSTANTIATE_TEST_SUITE_P(Cases, Taps,
                         testing::Values(TapCase{"MouseTap", Pointer::Mouse, true, Cover::None,
                                                 kOnButton, kOnButton, 1},
                                         TapCase{"FingerTap", Pointer::Finger, true, Cover::None,
                                                 kOnButton, kOnButton, 1},
                                         TapCase{"ReleasedOffTheButton", Pointer::Mouse, true,
                                                 Cover::None, kOnButton, kOffButton, 0},
                                         TapCase{"PressedOffTheButton", Pointer::Finger, true,
                                                 Cover::None, kOffButton, kOnButton, 0},
                                         TapCase{"GreyedButton", Pointer::Mouse, false, Cover::None,
                                                 kOnButton, kOnButton, 0},
                                         TapCase{"UnderAPopupBackdrop", Pointer::Mouse, true,
                                                 Cover::Backdrop, kOnButton, kOnButton, 0},
                                         TapCase{"OnTheButtonsOwnIcon", Pointer::Finger, true,
                                                 Cover::ChildIcon, kOnIcon, kOnIcon, 1},
                                         TapCase{"HeldShortOfALongPress", Pointer::Finger, true,
                                                 Cover::None, kOnButton, kOnButton, 1, 27},
                                         TapCase{"HeldForALongPress", Pointer::Mouse, true,
                                                 Cover::None, kOnButton, kOnButton, 0, 33}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowInput, HeldButtonShowsItsPressedTintUntilReleased) {
  Frame();
  PushMouse(SDL_MOUSEBUTTONDOWN, kOnButton);
  // Twelve frames give the tint 0.2 s to settle; the comparison is exact, so a colour still on its
  // way would fail it.
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_TRUE(button.pointerDown);
  EXPECT_EQ(button.shownColor(), button.colors.pressedColor);
  PushMouse(SDL_MOUSEBUTTONUP, kOnButton);
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_EQ(button.shownColor(), button.colors.highlightedColor) << "the mouse is still over it";
  PushMouse(SDL_MOUSEMOTION, kOffButton);
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_EQ(button.shownColor(), button.colors.normalColor);
}

TEST_F(WindowInput, GameSeesTheMouseAsPointerAndFingerInScreenPointsFromTheBottom) {
  PushMouse(SDL_MOUSEBUTTONDOWN, {30, 40});
  Frame();
  EXPECT_TRUE(probe.pressed);
  EXPECT_EQ(probe.pointer, glm::vec2(30, 40));
  // The mouse also appears as one touch, numbered 0; fingers count from 1, which keeps the two
  // apart.
  ASSERT_EQ(probe.touches.size(), 1u);
  EXPECT_EQ(probe.touches[0].fingerId, 0);
  EXPECT_EQ(probe.touches[0].phase, platform::TouchPhase::Began);
  EXPECT_EQ(probe.touches[0].position, glm::vec2(30, 40));

  PushMouse(SDL_MOUSEMOTION, {60, 45});
  Frame();
  ASSERT_EQ(probe.touches.size(), 1u);
  EXPECT_EQ(probe.touches[0].phase, platform::TouchPhase::Moved);
  // (60, 45) - (30, 40) = (30, 5): upwards is positive, though in window points y got smaller.
  EXPECT_EQ(probe.touches[0].deltaPosition, glm::vec2(30, 5));

  PushMouse(SDL_MOUSEBUTTONUP, {60, 45});
  Frame();
  EXPECT_TRUE(probe.released);
  ASSERT_EQ(probe.touches.size(), 1u);
  EXPECT_EQ(probe.touches[0].phase, platform::TouchPhase::Ended);
}

TEST_F(WindowInput, FingersAreTouchesNumberedFromOne) {
  PushFinger(SDL_FINGERDOWN, 1234, {20, 280});
  PushFinger(SDL_FINGERDOWN, 99, {180, 20});
  Frame();
  ASSERT_EQ(probe.touches.size(), 2u);
  EXPECT_EQ(probe.touches[0].fingerId, 1);
  EXPECT_EQ(probe.touches[1].fingerId, 2);
  // Going through a fraction of the window and back may cost some rounding, hence a tolerance
  // where the mouse test compares exactly.
  EXPECT_NEAR(probe.touches[0].position.x, 20, 0.01);
  EXPECT_NEAR(probe.touches[0].position.y, 280, 0.01);
  // The first finger also works the pointer, as a mouse made up from touches.
  EXPECT_TRUE(probe.pressed);
  EXPECT_NEAR(probe.pointer.x, 20, 0.01);
  EXPECT_NEAR(probe.pointer.y, 280, 0.01);

  PushFinger(SDL_FINGERUP, 1234, {20, 280});
  // One frame takes the lift and the second lets the ended touch leave the list, so number 1 is
  // free when the next finger lands.
  Frame();
  Frame();
  PushFinger(SDL_FINGERDOWN, 5, {100, 100});
  Frame();
  ASSERT_EQ(probe.touches.size(), 2u);
  // The finger still down keeps its number 2 and moves to the front, so the new one comes second
  // in the list with number 1.
  EXPECT_EQ(probe.touches[1].fingerId, 1) << "a lifted finger's number is free again";
}

TEST_F(WindowInput, EscapeIsTheBackKey) {
  PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  Frame();
  EXPECT_TRUE(probe.back);
  PushKey(SDL_KEYUP, SDLK_ESCAPE);
  PushKey(SDL_KEYDOWN, SDLK_a);
  Frame();
  EXPECT_FALSE(probe.back);
}

TEST_F(WindowInput, ClosingTheWindowEndsTheLoopWithoutAnotherStep) {
  Frame();
  // The counter is read before and after, so a frame that ran in spite of the quit event would
  // show as one more.
  const int frames = platform::Time::frameCount();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(Frame());
  EXPECT_EQ(platform::Time::frameCount(), frames);
}

class AdOverlayInput : public WindowInput {
 protected:
  AdOverlayInput() : network(platform::SimulatedAdNetwork::Current()) {
    network.notifications().interstitialClicked.Add([this] { heard.push_back("clicked"); });
    network.notifications().interstitialClosed.Add([this] { heard.push_back("closed"); });
    network.Init({.appKey = platform::AdAppKey(), .kinds = {platform::AdKind::Interstitial}});
    network.LoadInterstitial(false);
    // The ad becomes ready as frames pass, so the loop must run while waiting; the limit of 150
    // frames, 2.5 s, keeps a failed load from hanging the test.
    for (int i = 0; i < 150 && !network.IsInterstitialReady(); ++i) Frame();
  }

  static glm::vec2 ScreenMiddle(const render::ScreenRect& area) {
    // Ad layout rectangles count y down from the top, so the middle is flipped into the screen
    // space that PushMouse takes.
    return {area.x + area.w * 0.5f, kHeight - (area.y + area.h * 0.5f)};
  }

  void Tap(glm::vec2 screen) {
    PushMouse(SDL_MOUSEBUTTONDOWN, screen);
    Frame();
    PushMouse(SDL_MOUSEBUTTONUP, screen);
    Frame();
  }

  platform::SimulatedAdNetwork& network;
  std::vector<std::string> heard;
  render::AdLayout layout = render::AdLayoutFor(kWidth, kHeight);
};

TEST_F(AdOverlayInput, AdOnScreenTakesTapsFromTheGameAndItsCloseButtonClosesIt) {
  ASSERT_TRUE(network.ShowInterstitial());
  Frame();
  ASSERT_TRUE(network.showing());

  Tap(kOnButton);  // the button lies under the ad's panel
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(probe.pressed);
  EXPECT_EQ(heard, std::vector<std::string>{"clicked"});

  Tap(ScreenMiddle(layout.close));
  EXPECT_FALSE(network.showing());
  EXPECT_EQ(heard, (std::vector<std::string>{"clicked", "closed"}));

  Tap(kOnButton);
  EXPECT_EQ(clicks, 1) << "the game has its taps back";
}

TEST_F(AdOverlayInput, AdDrawsOverTheGameWithItsCountdown) {
  const render::Rgba8 before = At(Draw(), kOnButton);
  ASSERT_TRUE(network.ShowInterstitial());
  Frame();
  const render::Pixels pixels = Draw();
  EXPECT_FALSE(render_testing::Near(At(pixels, kOnButton), before));
  // The backdrop darkens what lies outside the ad's panel.
  const auto brightness = [](render::Rgba8 p) { return p.r + p.g + p.b; };
  EXPECT_LT(brightness(At(pixels, {2, 2})), brightness(before) / 3);
  // Some ink of the countdown's text in the panel.
  int ink = 0;
  // Layout and picture both count rows from the top, so the panel's bounds index the pixels
  // without a flip.
  for (int y = static_cast<int>(layout.panel.y); y < layout.panel.y + layout.panel.h; ++y) {
    for (int x = static_cast<int>(layout.panel.x); x < layout.panel.x + layout.panel.w; ++x) {
      const render::Rgba8 p = pixels.At(x, y);
      ink += p.r < 80 && p.g < 80 && p.b < 80;
    }
  }
  EXPECT_GT(ink, 30);
}

TEST_F(AdOverlayInput, PressHeldWhenTheAdAppearsIsStillReleasedInTheGame) {
  PushMouse(SDL_MOUSEBUTTONDOWN, kOffButton);
  Frame();
  ASSERT_TRUE(network.ShowInterstitial());
  // The press began in the game, so its release belongs to the game too, even with the ad now up;
  // without it the game would go on seeing a held button.
  Frame();
  PushMouse(SDL_MOUSEBUTTONUP, kOffButton);
  Frame();
  EXPECT_TRUE(probe.released);
  EXPECT_TRUE(probe.touches.empty() || probe.touches[0].phase == platform::TouchPhase::Ended);
}

}  // namespace
