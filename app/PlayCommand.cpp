#include "PlayCommand.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <optional>
#include <ostream>

#include <SDL.h>

#include "CommandLine.h"
#include "GameServices.h"
#include "RunOptions.h"
#include "content/PlayerScene.h"
#include "platform/ClassWide.h"
#include "platform/audio/mixer/SoundDevice.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/store/SqliteStore.h"
#include "render/GameWindow.h"
#include "render/Screenshot.h"
#include "render/SdlLibrary.h"

namespace {

constexpr const char* kDescription =
    "Opens the game in a portrait window at 60 frames per second. Tap and drag with\n"
    "the mouse or a finger; Escape is the back key; closing the window quits, and\n"
    "the game keeps the time you left. The simulated ad network shows its ads over\n"
    "the game with a countdown and a close button.";

constexpr const char* kFooter =
    "When no window can be opened (no display, or one that cannot be reached) play\n"
    "says why and exits with status 3; citysweep play --screenshot FILE and\n"
    "citysweep sim need no display.";

struct PlayOptions {
  int width = render::GameWindow::kDefaultWidth;
  int height = render::GameWindow::kDefaultHeight;
  std::optional<std::filesystem::path> save;
  bool fresh = false;
  std::optional<std::uint64_t> seed;  // none: the clock's time, 1 for a screenshot
  std::optional<platform::DateTime> now;
  std::filesystem::path resources = CITYSWEEP_RESOURCE_DIR;
  std::optional<std::filesystem::path> screenshot;
  int frames = 60;
};

void DeclarePlayOptions(CLI::App& app, PlayOptions& options) {
  app.description(kDescription);
  app.footer(kFooter);
  app.add_option("--width", options.width, "window width in pixels (default 540)")
      ->type_name("N")
      ->check(WholeNumberIn(100, 8192));
  app.add_option("--height", options.height, "window height in pixels (default 960)")
      ->type_name("N")
      ->check(WholeNumberIn(100, 8192));
  CLI::Option* save = app.add_option_function<std::string>(
                             "--save", [&options](const std::string& file) { options.save = file; },
                             "play on this save file (default: the player's own save file, under "
                             "$XDG_DATA_HOME/citysweep/, else ~/.local/share/citysweep/)")
                          ->type_name("FILE");
  app.add_flag("--fresh", options.fresh, "play on a fresh in-memory store that is gone afterwards")
      ->excludes(save);
  app.add_option_function<std::uint64_t>(
         "--seed", [&options](std::uint64_t seed) { options.seed = seed; },
         "seed of the random source (default: the clock's time; 1 for a screenshot)")
      ->type_name("N")
      ->check(WholeNumberIn(0, 9007199254740992.0));
  AddNowOption(app, options.now);
  AddResourcesOption(app, options.resources);
  CLI::Option* screenshot =
      app.add_option_function<std::string>(
             "--screenshot", [&options](const std::string& file) { options.screenshot = file; },
             "open no window: run --frames frames off screen (the window's OpenGL renderer "
             "on EGL, which needs no display), and write the last one to FILE, a .png in a "
             "folder that exists; on a fresh store unless --save")
          ->type_name("FILE");
  app.add_option("--frames", options.frames, "frames before the screenshot (default 60)")
      ->type_name("N")
      ->check(WholeNumberIn(1, 100'000'000))
      ->needs(screenshot);
}

// The store, the analytics log next to the save file, the resources and the random source.
int Run(const PlayOptions& options, std::ostream& out, std::ostream& err) {
  platform::Screen::SetSize(options.width, options.height);
  if (options.screenshot) {
    const render::SdlLibrary sdl(SDL_INIT_EVENTS);
    platform::Scene scene;
    content::BuildPlayerScene(scene);
    render::TakeScreenshot(scene, {options.width, options.height, options.frames},
                           *options.screenshot);
    scene.ApplicationQuit();
    out << "wrote " << options.screenshot->string() << " (" << options.width << " x "
        << options.height << ", after " << options.frames
        << (options.frames == 1 ? " frame)\n" : " frames)\n");
    return 0;
  }
  std::optional<render::SdlLibrary> sdl;
  std::optional<render::GameWindow> window;
  try {
    sdl.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    window.emplace(options.width, options.height);
  } catch (const std::exception& e) {
    err << "citysweep play: " << e.what()
        << "\n(with no display, citysweep play --screenshot FILE and citysweep sim still work)\n";
    return kNoWindowStatus;
  }
  const platform::SoundDevice sound;
  if (!sound.isOpen()) {
    err << "citysweep play: no sound device (" << sound.failure() << "); the game is silent\n";
  }
  platform::Scene scene;
  content::BuildPlayerScene(scene);
  window->Play(scene);
  return 0;
}

}  // namespace

int RunPlayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app("", "citysweep play");
  PrepareCommand(app);
  PlayOptions options;
  DeclarePlayOptions(app, options);
  if (const auto status = ParseCommand(app, args, out, err)) return *status;

  // A screenshot and --fresh play on the in-memory store; otherwise the player's own file.
  const bool userSave = !options.save && !options.fresh && !options.screenshot;
  const std::uint64_t seed = options.seed.value_or(
      options.screenshot ? 1
                         : static_cast<std::uint64_t>(
                               std::chrono::system_clock::now().time_since_epoch().count()));

  platform::ResetClassWideState();
  int status = 0;
  try {
    std::optional<std::filesystem::path> save = options.save;
    if (userSave) save = platform::SqliteStore::PreparedDefaultPath();
    StartGameServices(save, options.resources, seed);
    if (options.now) FollowGameTimeFrom(*options.now);
    status = Run(options, out, err);
  } catch (const std::exception& e) {
    err << "citysweep play: " << e.what() << '\n';
    status = 1;
  }
  platform::ResetClassWideState();
  return status;
}
