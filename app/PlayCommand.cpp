/*
 * Runs one play session, from the command's words to an exit status. The words fill a PlayOptions,
 * the game services start on the chosen store, and one of three paths follows: a recording shown
 * again in the window, a picture rendered off screen, or a live window session with a
 * SessionRecorder hooked into it. On each path the services and the screen size are set before the
 * scene is built. A failure after parsing ends as a message and status 1, except that one thrown
 * while the window opens becomes kNoWindowStatus. Class-wide state is reset on both sides of the
 * session.
 */
#include "PlayCommand.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "CommandLine.h"
#include "GameServices.h"
#include "Replay.h"
#include "RunOptions.h"
#include "SessionRecorder.h"
#include "SessionStart.h"
#include "content/PlayerScene.h"
#include "platform/ClassWide.h"
#include "platform/audio/mixer/SoundDevice.h"
#include "platform/device/ReplayFeed.h"
#include "platform/device/Screen.h"
#include "platform/device/TextExchange.h"
#include "platform/scene/Scene.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreCopy.h"
#include "platform/time/Time.h"
#include "render/FixedStep.h"
#include "render/GameWindow.h"
#include "render/Screenshot.h"
#include "render/SdlLibrary.h"
#include "render/SdlTextExchange.h"
#include "ui/MainPanel.h"

namespace {

constexpr const char* kDescription =
    "Opens the game in a portrait window at 60 frames per second. Tap and drag with\n"
    "the mouse or a finger; Escape is the back key; closing the window quits, and\n"
    "the game keeps the time you left. The simulated ad network shows its ads over\n"
    "the game with a countdown and a close button.";

constexpr const char* kFooter =
    "When no window can be opened (no display, or one that cannot be reached) play\n"
    "says why and exits with status 3; citysweep play --screenshot FILE and\n"
    "citysweep sim need no display.\n"
    "F12 in the window, or an error line in the game's log, keeps the last ten\n"
    "minutes of input as a recording next to the save file (the window's output\n"
    "says where).";

// The window's step, which a recording keeps for its replay.
constexpr float kWindowStep = static_cast<float>(render::FixedStep::kStep);

// What the command line asked for. A plain member keeps its default when its option is not given;
// an optional one stays empty, so that later code can tell "not given" from a value and work out
// its own default, as RunPlayCommand does for the seed and the save file.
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
  std::optional<std::filesystem::path> record;
  std::optional<std::filesystem::path> replay;
  bool force = false;
  std::string popup;  // opened before a screenshot's frames; none when empty
};

// The popups a screenshot can show open, by the word that names each.
void OpenPopup(const std::string& popup) {
  // The scene must have been built before this runs, since the panel is looked up through its
  // instance. A word that matches none of the four opens nothing; the --popup check turns such
  // words away while parsing, so a popup added here has to be added to that list too.
  MainPanel* panel = MainPanel::Instance();
  if (!panel) throw std::runtime_error("the scene has no main panel to open a popup on");
  if (popup == "levelup") panel->OpenUpgradePopup();
  if (popup == "decorations") panel->OpenVenueStandsPopUp();
  if (popup == "worlds") panel->OpenChangeScenariosPopup();
  if (popup == "settings") panel->OpenSettingPopup();
}

// The options write straight into `options`, some through callbacks that hold a reference to it,
// so `options` has to outlive the parse. The pointers kept in locals are there to tie options to
// each other: which exclude one another and which need another.
void DeclarePlayOptions(CLI::App& app, PlayOptions& options) {
  app.description(kDescription);
  app.footer(kFooter);
  CLI::Option* width =
      app.add_option("--width", options.width, "window width in pixels (default 540)")
          ->type_name("N")
          ->check(WholeNumberIn(100, 8192));
  CLI::Option* height =
      app.add_option("--height", options.height, "window height in pixels (default 960)")
          ->type_name("N")
          ->check(WholeNumberIn(100, 8192));
  CLI::Option* save = app.add_option_function<std::string>(
                             "--save", [&options](const std::string& file) { options.save = file; },
                             "play on this save file (default: the player's own save file, under "
                             "$XDG_DATA_HOME/citysweep/, else ~/.local/share/citysweep/)")
                          ->type_name("FILE");
  CLI::Option* fresh = app.add_flag("--fresh", options.fresh,
                                    "play on a fresh in-memory store that is gone afterwards")
                           ->excludes(save);
  // The upper bound is 2^53: up to there a double holds every whole number exactly, so a bound or
  // value that passes through a double is not rounded to a neighbour.
  CLI::Option* seed =
      app.add_option_function<std::uint64_t>(
             "--seed", [&options](std::uint64_t seed) { options.seed = seed; },
             "seed of the random source (default: the clock's time; 1 for a screenshot)")
          ->type_name("N")
          ->check(WholeNumberIn(0, 9007199254740992.0));
  CLI::Option* now = AddNowOption(app, options.now);
  AddResourcesOption(app, options.resources);
  CLI::Option* screenshot =
      app.add_option_function<std::string>(
             "--screenshot", [&options](const std::string& file) { options.screenshot = file; },
             "open no window: run --frames frames off screen (the window's OpenGL renderer "
             "on EGL, which needs no display), and write the last one to FILE, a .png in a "
             "folder that exists; on a fresh store, or on a copy of the --save file, which "
             "it leaves as it found it")
          ->type_name("FILE");
  app.add_option("--frames", options.frames, "frames before the screenshot (default 60)")
      ->type_name("N")
      ->check(WholeNumberIn(1, 100'000'000))
      ->needs(screenshot);
  app.add_option("--popup", options.popup,
                 "open this popup before the screenshot's frames: levelup, decorations, worlds "
                 "or settings")
      ->type_name("NAME")
      ->check(CLI::IsMember({"levelup", "decorations", "worlds", "settings"}))
      ->needs(screenshot);
  CLI::Option* record =
      app.add_option_function<std::string>(
             "--record", [&options](const std::string& file) { options.record = file; },
             "record the session to FILE (JSON lines, written as it goes; the start save is "
             "copied beside it as <name>.save.db); the game's clock then follows game time, "
             "so the recording plays again frame for frame (citysweep sim --replay FILE)")
          ->type_name("FILE")
          ->excludes(screenshot);
  // The listed options are those a replay settles for itself, such as the size, the seed and the
  // store, which come from the recording's header and its start save.
  CLI::Option* force = AddReplayOptions(
      app, options.replay, options.force,
      "show a recorded session again at normal speed, taps marked, on a copy of its start save",
      {width, height, save, fresh, seed, now, screenshot, record});
  CLI::Option* replay = app.get_option("--replay");
  // --force serves --record as well, so it must not need --replay alone. The either-or rule cannot
  // be put as a single needs(), hence the callback below.
  force->remove_needs(replay);
  force->description(
      "with --replay, play a recording made with other tables, another recording format or "
      "another ad key validity; with --record, write over a recording that is there");
  // Runs once the words are parsed, when the counts are final whatever order the options came in.
  // For example, --force alone has counts 1, 0 and 0 and is refused, while --force --record FILE
  // passes. The option pointers are captured by value because the locals are gone by then; the
  // options themselves belong to the app.
  app.parse_complete_callback([force, replay, record] {
    if (force->count() && !replay->count() && !record->count()) {
      throw CLI::ValidationError("--force", "needs --replay or --record");
    }
  });
}

// Throws std::runtime_error when the recording or its start save's copy
// would be written over the save file or its event log, or, unless
// `overwrite`, over a file that is there.
void RequireRecordingApart(const std::filesystem::path& record,
                           const std::optional<std::filesystem::path>& save, bool overwrite) {
  // A recording is two files, the input lines and the copy of the start save, so both paths are
  // tested. Finding either one there is enough to refuse.
  for (const auto& written : {record, SessionRecorder::StartSaveOf(record)}) {
    if (!overwrite && std::filesystem::exists(written)) {
      throw std::runtime_error("--record " + record.string() + " would write over " +
                               written.string() + " (--force writes over it)");
    }
  }
  // Without a save file there is nothing further to protect. With one, the checks below hold even
  // when `overwrite` is set: --force may replace an old recording but not the save being played or
  // its event log.
  if (!save) return;
  // Compares where the paths lead rather than how they are spelt, so that "a/../game.db" and
  // "game.db" count as one file. The weak form is needed because the recording usually does not
  // exist yet, and the strict one fails on a missing file.
  const auto same = [](const std::filesystem::path& a, const std::filesystem::path& b) {
    return std::filesystem::weakly_canonical(a) == std::filesystem::weakly_canonical(b);
  };
  for (const auto& written : {record, SessionRecorder::StartSaveOf(record)}) {
    for (const auto& kept : {*save, EventLogPath(*save)}) {
      if (same(written, kept)) {
        throw std::runtime_error("--record " + record.string() + " would write over " +
                                 kept.string());
      }
    }
  }
}

// SDL, the window and the sound device, for as long as a session plays.
struct WindowAndSound {
  // The order matters: members are destroyed last to first, so the sound device and the window go
  // before the SDL library they rest on. They are optional because Open fills them one at a time
  // and may stop partway.
  std::optional<render::SdlLibrary> sdl;
  std::optional<render::GameWindow> window;
  std::optional<platform::SoundDevice> sound;
};

// Starts SDL's video. Without a runtime folder Wayland cannot be reached, and
// its library says so on standard error as SDL tries it among the drivers,
// before any that works: that line is kept from the player.
void StartVideo(std::optional<render::SdlLibrary>& sdl) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime && std::filesystem::is_directory(runtime)) {
    sdl.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return;
  }
  // Anything still buffered for standard error is written out first; otherwise it would be flushed
  // into /dev/null while the descriptor points there.
  std::fflush(stderr);
  const int kept = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  if (kept >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
  // Puts standard error back only if it was really redirected, which takes both descriptors. Each
  // one that did open is closed in either case, so a half-failed setup leaks nothing.
  const auto restore = [&] {
    if (kept >= 0 && nowhere >= 0) dup2(kept, STDERR_FILENO);
    if (kept >= 0) close(kept);
    if (nowhere >= 0) close(nowhere);
  };
  // Standard error has to be back before the exception leaves, or the caller's message about the
  // missing window would vanish with the library's line.
  try {
    sdl.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

// Opens them; the status to end with when no window can be opened. Without
// a sound device the game goes on silent.
std::optional<int> Open(WindowAndSound& opened, int width, int height, std::ostream& err) {
  // Only the video and the window are inside the try: their failure ends the command with
  // kNoWindowStatus. The sound device is opened after it and is asked through isOpen(), so its
  // absence costs a line on `err` and nothing more.
  try {
    StartVideo(opened.sdl);
    opened.window.emplace(width, height);
  } catch (const std::exception& e) {
    err << "citysweep play: " << e.what()
        << "\n(with no display, citysweep play --screenshot FILE and citysweep sim still work)\n";
    return kNoWindowStatus;
  }
  opened.sound.emplace();
  if (!opened.sound->isOpen()) {
    err << "citysweep play: no sound device (" << opened.sound->failure()
        << "); the game is silent\n";
  }
  return std::nullopt;
}

// The recorded session again in the window, at its own step and size.
int Replay(const PlayOptions& options, const LoadedReplay& replay, std::ostream& out,
           std::ostream& err) {
  const platform::RecordingHeader& header = replay.recording.header;
  // The steps are compared exactly. That works because a window session hands its recorder this
  // same constant; a recording made at any other step would run at the wrong pace here, so it is
  // refused before a window opens.
  if (header.step != kWindowStep) {
    err << "citysweep play: the recording steps " << header.step << " s a frame, the window "
        << kWindowStep << " s; citysweep sim --replay plays it\n";
    return 1;
  }
  // Declared before the scene, so that the scene is destroyed while the window, the sound device
  // and SDL are still there. Run keeps the same order.
  WindowAndSound opened;
  if (const auto status = Open(opened, header.width, header.height, err)) return *status;
  platform::Scene scene;
  content::BuildPlayerScene(scene);
  platform::ReplayFeed feed(replay.recording);
  opened.window->Play(scene, {.replay = &feed});
  out << "replayed " << options.replay->string() << " to frame " << platform::Time::frameCount()
      << " of " << replay.recording.frames << '\n';
  return 0;
}

// The store, the analytics log next to the save file, the resources and the random source.
int Run(const PlayOptions& options, const std::optional<std::filesystem::path>& save,
        std::uint64_t seed, std::ostream& out, std::ostream& err) {
  // The size asked for, which a screenshot uses as it is. A window session replaces it below once
  // the real drawing area is known.
  platform::Screen::SetSize(options.width, options.height);
  if (options.screenshot) {
    // Events only, without SDL's video, which is what lets this path work where there is no
    // display.
    const render::SdlLibrary sdl(SDL_INIT_EVENTS);
    platform::Scene scene;
    content::BuildPlayerScene(scene);
    // The popup is opened between building the scene and running the frames, so the frames before
    // the picture include its opening.
    if (!options.popup.empty()) OpenPopup(options.popup);
    render::TakeScreenshot(scene, {options.width, options.height, options.frames},
                           *options.screenshot);
    scene.ApplicationQuit();
    out << "wrote " << options.screenshot->string() << " (" << options.width << " x "
        << options.height << ", after " << options.frames
        << (options.frames == 1 ? " frame)\n" : " frames)\n");
    return 0;
  }
  WindowAndSound opened;
  if (const auto status = Open(opened, options.width, options.height, err)) return *status;
  platform::TextExchange::Use(std::make_unique<render::SdlTextExchange>());
  // The scene is laid out for the drawing area from its first frame.
  const SDL_Point size = opened.window->outputSize();
  // The drawing area can differ from the window size asked for: on a high-density display a 540 x
  // 960 window may have 1080 x 1920 pixels. This has to come before the scene is built.
  platform::Screen::SetSize(size.x, size.y);
  // Whole seconds, as a recording's header keeps the start.
  const platform::DateTime start =
      options.now.value_or(*platform::DateTime::Parse(platform::Clock::Now().Format()));
  // The recorder's start and the game's clock must be the same moment, or a replay would begin at
  // another time than the session did. When --now is given too, this sets the same time that
  // RunPlayCommand already set.
  if (options.record) FollowGameTimeFrom(start);
  // Where a recording kept on F12 or on an error line goes: beside the save file in use, or in the
  // default save's folder when the session has no file, as with --fresh. There the name falls back
  // to "citysweep".
  const std::filesystem::path keepFolder =
      save ? save->parent_path() : platform::SqliteStore::DefaultPath().parent_path();
  // Made before the scene, and so destroyed after it. It is handed to Play by address and must
  // live until Finish has run.
  SessionRecorder recorder(SessionStart(seed, start, options.resources, kWindowStep),
                           options.record, keepFolder, save ? save->stem().string() : "citysweep",
                           out, err);
  platform::Scene scene;
  content::BuildPlayerScene(scene);
  opened.window->Play(scene, {.hook = &recorder});
  recorder.Finish();
  if (options.record) {
    out << "recorded " << recorder.frames() << " frames to " << options.record->string() << '\n';
  }
  return 0;
}

}  // namespace

// Returns what parsing says when that already settles the matter, such as help or a usage error;
// otherwise the session's own status: 0 when it played, kNoWindowStatus without a window, 1 for
// other failures.
int RunPlayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app("", "citysweep play");
  PrepareCommand(app);
  PlayOptions options;
  DeclarePlayOptions(app, options);
  if (const auto status = ParseCommand(app, args, out, err)) return *status;

  // A screenshot, --fresh and a replay play on the in-memory store; otherwise the player's own
  // file.
  const bool userSave = !options.save && !options.fresh && !options.screenshot && !options.replay;
  // A screenshot without --seed gets 1, so that the same command draws on the same random numbers
  // each time. Other sessions take the clock's tick count and differ from run to run.
  const std::uint64_t seed = options.seed.value_or(
      options.screenshot ? 1
                         : static_cast<std::uint64_t>(
                               std::chrono::system_clock::now().time_since_epoch().count()));

  // State held by classes outlives a session, so it is cleared here in case an earlier command ran
  // in this process, and again at the end for the next one.
  platform::ResetClassWideState();
  int status = 0;
  try {
    if (options.replay) {
      // Read and checked before anything starts, so that a refused one touches nothing.
      const LoadedReplay replay = LoadReplay(*options.replay, options.resources, options.force);
      if (!replay.notice.empty()) err << "citysweep play: " << replay.notice << '\n';
      StartReplayServices(replay, options.resources);
      status = Replay(options, replay, out, err);
    } else {
      // Stays empty for --fresh, and for a screenshot without --save; the services then start
      // without a file.
      std::optional<std::filesystem::path> save = options.save;
      if (userSave) save = platform::SqliteStore::PreparedDefaultPath();
      // Has to come before the services start and the recorder is made, while nothing has been
      // written yet.
      if (options.record) RequireRecordingApart(*options.record, save, options.force);
      // The entries are read first, then the services start without a file and the entries are put
      // in. Passing the save's path to StartGameServices instead would play on the file itself.
      if (options.screenshot && save) {
        // A picture leaves the save as it found it: no offline payout, no new leave time.
        const platform::StoreEntries saved = platform::ReadStoreCopy(*save);
        StartGameServices(std::nullopt, options.resources, seed);
        PlayOnCopy(saved);
      } else {
        StartGameServices(save, options.resources, seed);
      }
      if (options.now) FollowGameTimeFrom(*options.now);
      status = Run(options, save, seed, out, err);
    }
  } catch (const std::exception& e) {
    err << "citysweep play: " << e.what() << '\n';
    status = 1;
  }
  platform::ResetClassWideState();
  return status;
}
