#include "PlayCommand.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>

#include <SDL.h>

#include "GameServices.h"
#include "Options.h"
#include "Replay.h"
#include "SessionRecorder.h"
#include "SessionStart.h"
#include "content/PlayerScene.h"
#include "platform/ClassWide.h"
#include "platform/device/ReplayFeed.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/store/SqliteStore.h"
#include "platform/time/DateTime.h"
#include "platform/time/Time.h"
#include "render/GameWindow.h"
#include "render/Screenshot.h"
#include "render/SdlLibrary.h"

namespace {

constexpr const char* kUsage = R"(usage: citysweep play [options]

Opens the game in a portrait window at 60 frames per second. Tap and drag with
the mouse or a finger; Escape is the back key; closing the window quits, and
the game keeps the time you left. The simulated ad network shows its ads over
the game with a countdown and a close button.

  --width N          window width in pixels (default 540)
  --height N         window height in pixels (default 960)
  --save FILE        play on this save file (default: the player's own save
                     file, under $XDG_DATA_HOME/citysweep/, else
                     ~/.local/share/citysweep/)
  --fresh            play on a fresh in-memory store that is gone afterwards
  --seed N           seed of the random source (default: the clock's time;
                     1 for a screenshot)
  --resources DIR    folder holding ExcelData/ (default: the build's)
  --screenshot FILE  open no window: run --frames frames off screen with SDL's
                     software renderer, which needs no display, and write the
                     last one to FILE as PNG; on a fresh store unless --save
  --frames N         frames before the screenshot (default 60)
  --record FILE      record the session to FILE (JSON lines, written as it
                     goes; the start save is copied beside it as
                     <name>.save.db); the game steps a fixed 1/60 s per frame
                     and its clock follows game time, so the recording plays
                     again frame for frame (citysweep sim --replay FILE)
  --replay FILE      show a recorded session again at normal speed, taps
                     marked, on a copy of its start save
  --force            replay a recording made with other tables, another
                     recording format or another ad key validity
  --help             this text

F12 in the window, or an error line in the game's log, keeps the last ten
minutes of input as a recording next to the save file (the message says where).
)";

constexpr float kRecordedStep = 1.0f / 60.0f;

struct Settings {
  int width = render::GameWindow::kDefaultWidth;
  int height = render::GameWindow::kDefaultHeight;
  std::optional<std::filesystem::path> save;  // none: the in-memory store
  bool userSave = false;                      // the player's own save file
  std::uint64_t seed = 1;
  std::filesystem::path resources = CITYSWEEP_RESOURCE_DIR;
  std::optional<std::filesystem::path> screenshot;
  int frames = 60;
  std::optional<std::filesystem::path> record;
  std::optional<std::filesystem::path> replay;
  bool force = false;
};

int WholeNumber(const Options& options, const std::string& name, int min, int max, int otherwise) {
  const std::optional<double> value = options.number(name, min, max);
  if (!value) return otherwise;
  if (*value != std::floor(*value)) {
    throw UsageError(name + ": expected a whole number, got '" + *options.text(name) + "'");
  }
  return static_cast<int>(*value);
}

Settings ReadSettings(const Options& options) {
  Settings s;
  s.width = WholeNumber(options, "--width", 100, 8192, s.width);
  s.height = WholeNumber(options, "--height", 100, 8192, s.height);
  if (const auto file = options.text("--screenshot")) s.screenshot = *file;
  if (options.has("--frames") && !s.screenshot) throw UsageError("--frames needs --screenshot");
  s.frames = WholeNumber(options, "--frames", 1, 100'000'000, s.frames);
  if (options.has("--save") && options.has("--fresh")) {
    throw UsageError("give --save or --fresh, not both");
  }
  if (const auto save = options.text("--save")) {
    s.save = *save;
  } else if (!options.has("--fresh") && !s.screenshot) {
    s.userSave = true;
  }
  if (const auto seed = options.number("--seed", 0, 9007199254740992.0)) {
    s.seed = static_cast<std::uint64_t>(*seed);
  } else if (!s.screenshot) {
    s.seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
  if (const auto resources = options.text("--resources")) s.resources = *resources;
  if (const auto file = options.text("--record")) s.record = *file;
  if (const auto file = options.text("--replay")) s.replay = *file;
  s.force = options.has("--force");
  if ((s.record || s.replay) && s.screenshot) {
    throw UsageError("--screenshot goes with neither --record nor --replay");
  }
  if (s.record && s.replay) throw UsageError("give --record or --replay, not both");
  if (s.force && !s.replay) throw UsageError("--force needs --replay");
  if (s.replay) {
    for (const char* name : {"--width", "--height", "--save", "--fresh", "--seed"}) {
      if (options.has(name)) {
        throw UsageError(std::string(name) + " cannot go with --replay: the recording says");
      }
    }
    s.userSave = false;
  }
  return s;
}

// Throws UsageError when the recording or its start save's copy would be
// written over the save file or its event log.
void RequireRecordingApart(const std::filesystem::path& record,
                           const std::optional<std::filesystem::path>& save) {
  if (!save) return;
  const auto same = [](const std::filesystem::path& a, const std::filesystem::path& b) {
    return std::filesystem::weakly_canonical(a) == std::filesystem::weakly_canonical(b);
  };
  for (const auto& written : {record, SessionRecorder::StartSaveOf(record)}) {
    for (const auto& kept : {*save, EventLogPathFor(*save)}) {
      if (same(written, kept)) {
        throw UsageError("--record " + record.string() + " would write over " + kept.string());
      }
    }
  }
}

// The recorded session again in the window, at its own step and size.
void Replay(const Settings& settings, const LoadedReplay& replay, std::ostream& out) {
  const platform::RecordingHeader& header = replay.recording.header;
  const render::SdlLibrary sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  render::GameWindow window(header.width, header.height);
  platform::Scene scene;
  content::BuildPlayerScene(scene);
  platform::ReplayFeed feed(replay.recording);
  window.Play(scene, {.replay = &feed, .fixedStep = header.step});
  out << "replayed " << settings.replay->string() << " to frame " << platform::Time::frameCount()
      << " of " << replay.recording.frames << '\n';
}

// The store, the analytics log next to the save file, the resources and the random source.
void Run(const Settings& settings, std::ostream& out, std::ostream& err) {
  platform::Screen::SetSize(settings.width, settings.height);
  if (settings.screenshot) {
    const render::SdlLibrary sdl(SDL_INIT_EVENTS);
    platform::Scene scene;
    content::BuildPlayerScene(scene);
    render::TakeScreenshot(scene, {settings.width, settings.height, settings.frames},
                           *settings.screenshot);
    scene.ApplicationQuit();
    out << "wrote " << settings.screenshot->string() << " (" << settings.width << " x "
        << settings.height << ", after " << settings.frames << " frames)\n";
    return;
  }
  std::optional<render::SdlLibrary> sdl;
  std::optional<render::GameWindow> window;
  try {
    sdl.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    window.emplace(settings.width, settings.height);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string(e.what()) +
                             "\n(with no display, citysweep play --screenshot FILE and "
                             "citysweep sim still work)");
  }
  // The scene is laid out for the drawing area from its first frame.
  const SDL_Point size = window->outputSize();
  platform::Screen::SetSize(size.x, size.y);
  // Whole seconds, as a recording's header keeps the start.
  const platform::DateTime start = *platform::DateTime::Parse(platform::Clock::Now().Format());
  if (settings.record) FollowGameTimeFrom(start);
  const std::filesystem::path keepFolder = settings.save
                                               ? settings.save->parent_path()
                                               : platform::SqliteStore::DefaultPath().parent_path();
  SessionRecorder recorder(SessionStart(settings.seed, start, settings.resources, kRecordedStep),
                           settings.record, keepFolder,
                           settings.save ? settings.save->stem().string() : "citysweep", out, err);
  platform::Scene scene;
  content::BuildPlayerScene(scene);
  window->Play(scene, {.hook = &recorder, .fixedStep = settings.record ? kRecordedStep : 0.0f});
  recorder.Finish();
  if (settings.record) {
    out << "recorded " << recorder.frames() << " frames to " << settings.record->string() << '\n';
  }
}

}  // namespace

int RunPlayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Settings settings;
  if (const auto status =
          ReadCommandLine("play", args,
                          {.valued = {"--width", "--height", "--save", "--seed", "--resources",
                                      "--screenshot", "--frames", "--record", "--replay"},
                           .switches = {"--fresh", "--force", "--help"}},
                          kUsage, out, err, [&](const Options& options) {
                            settings = ReadSettings(options);
                            RequireResources(settings.resources);
                          })) {
    return *status;
  }

  platform::ResetClassWideState();
  int status = 0;
  try {
    if (settings.replay) {
      // Read and checked before anything starts, so that a refused one touches nothing.
      const LoadedReplay replay = LoadReplay(*settings.replay, settings.resources, settings.force);
      StartReplayServices(replay, settings.resources);
      Replay(settings, replay, out);
    } else {
      if (settings.userSave) settings.save = platform::SqliteStore::PreparedDefaultPath();
      if (settings.record) RequireRecordingApart(*settings.record, settings.save);
      StartGameServices(settings.save, settings.resources, settings.seed);
      Run(settings, out, err);
    }
  } catch (const std::exception& e) {
    err << "citysweep play: " << e.what() << '\n';
    status = 1;
  }
  platform::ResetClassWideState();
  return status;
}
