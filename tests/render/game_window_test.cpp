#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "SdlEvents.h"
#include "platform/scene/Scene.h"
#include "render/GameWindow.h"
#include "render/SdlLibrary.h"
#include "support/Fresh.h"

namespace {

// Closes the window in its third frame, as a player would, and sees the game end.
class ClosingPlayer : public platform::Behaviour {
 public:
  int frames = 0;
  bool quit = false;

  void Update() override {
    if (++frames != 3) return;
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
  }
  void OnApplicationQuit() override { quit = true; }
};

// A real window on SDL's "offscreen" video driver, which shows nothing and
// needs no display.
class WindowOffscreen : public testing_support::Fresh {
 protected:
  WindowOffscreen() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    try {
      sdl.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    } catch (const std::runtime_error& e) {
      unavailable = e.what();
    }
  }
  ~WindowOffscreen() override {
    sdl.reset();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }

  std::optional<render::SdlLibrary> sdl;
  std::string unavailable;
};

TEST_F(WindowOffscreen, ClosingTheWindowEndsPlayAsThePlayerLeaving) {
  if (!sdl) GTEST_SKIP() << "no offscreen video driver: " << unavailable;
  auto& player = scene->CreateObject("player").AddComponent<ClosingPlayer>();
  {
    const render_testing::ForeignLeaksIgnored theirs;
    render::GameWindow window(render::GameWindow::kDefaultWidth,
                              render::GameWindow::kDefaultHeight);
    window.Play(*scene);
  }
  EXPECT_EQ(player.frames, 3) << "no frame runs after the close";
  EXPECT_TRUE(player.quit);
  EXPECT_TRUE(scene->isQuitting());
}

}  // namespace
