/*
 * Checks that a recorded session, replayed, ends in the same state as when it was played. Record
 * starts the game services from a fixed seed and time, lets ScriptedHand push SDL events into the
 * frame loop while a SessionRecorder watches, and returns the end state. Replay then loads the
 * recording and plays it without a window, and ExpectSameEnd compares store, analytics events, log
 * and frame count. The game keeps its state class-wide, so it is reset between the two runs and
 * the end state is copied out before each reset. Further tests cover the shorter recordings kept
 * on F12 or after a logged error, and replay in a real window.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "GameServices.h"
#include "Replay.h"
#include "SdlEvents.h"
#include "SessionRecorder.h"
#include "SessionStart.h"
#include "content/PlayerScene.h"
#include "platform/ClassWide.h"
#include "platform/device/Log.h"
#include "platform/device/ReplayFeed.h"
#include "platform/device/Screen.h"
#include "platform/outside/EventLogAnalytics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "platform/ui/ScreenPoints.h"
#include "render/FrameLoop.h"
#include "render/GameWindow.h"
#include "render/OffscreenSurface.h"
#include "render/SdlLibrary.h"
#include "support/TempDir.h"

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;
constexpr float kStep = 1.0f / 60.0f;
constexpr std::uint64_t kSeed = 11;
const std::filesystem::path kResources = CITYSWEEP_RESOURCE_DIR;

// Fixed, so that a session's game time does not depend on when the test runs.
platform::DateTime StartTime() {
  return platform::DateTime::FromCivil(2026, 6, 1, 9, 30, 0);
}

// What a session leaves behind that a replay must match.
struct SessionEnd {
  platform::StoreEntries store;
  std::vector<platform::AnalyticsRecord> events;
  std::vector<std::string> log;
  std::size_t logDropped = 0;
  std::int64_t frames = 0;

  // Reads class-wide state, so it must be called before ResetClassWideState. The result holds its
  // own copies and stays usable after the reset and a second run.
  static SessionEnd Now() {
    SessionEnd end{platform::PlayerPrefs::store().Entries(),
                   platform::EventLogAnalytics::Current().records(),
                   {},
                   platform::Log::Dropped(),
                   platform::Time::frameCount()};
    for (const platform::LogLine& line : platform::Log::Lines()) end.log.push_back(line.text);
    return end;
  }
};

SDL_Event FingerEvent(Uint32 type, glm::vec2 at) {
  return render_testing::FingerEvent(type, 7, at, glm::vec2(kWidth, kHeight));
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

// A player's hand on the window, drawn from a seed: taps anywhere and on
// the upgrade buttons, finger drags, the back key, minimising and restoring.
// Its SDL events go into the window's queue at the frames they are due.
class ScriptedHand {
 public:
  // Keeps a reference to the scene, which must outlive the hand. The same seed draws the same
  // actions as long as the scene answers in the same way.
  ScriptedHand(unsigned seed, const platform::Scene& scene) : draw_(seed), scene_(scene) {}

  // Must be called once for each frame, in rising order: events are matched by equality, so those
  // due on a skipped frame would never go out. Planning comes first, so that an action starting on
  // this very frame is sent at once.
  void PushDue(std::int64_t frame) {
    if (frame >= nextAction_) Plan(frame);
    // The predicate both pushes an event and reports it for removal, so none is sent twice.
    std::erase_if(planned_, [frame](std::pair<std::int64_t, SDL_Event>& due) {
      if (due.first != frame) return false;
      SDL_PushEvent(&due.second);
      return true;
    });
  }

 private:
  void At(std::int64_t frame, SDL_Event event) { planned_.emplace_back(frame, event); }

  glm::vec2 Anywhere() {
    // Braces evaluate left to right, so x is drawn before y. With function arguments the order
    // would be open, and a seed could give other points. The margin of 2 keeps points off the
    // window's edge.
    return {std::uniform_real_distribution<float>(2, kWidth - 2)(draw_),
            std::uniform_real_distribution<float>(2, kHeight - 2)(draw_)};
  }

  // Where an upgrade button stands in the window, or anywhere when it is hidden.
  glm::vec2 UpgradeButton() {
    static constexpr const char* kButtons[] = {"ToolsButton", "SpeedButton", "GarbageButton"};
    const platform::GameObject* object = scene_.Find("UIRoot");
    for (const char* name : {"MainPanel", "UpgradeButtons",
                             kButtons[std::uniform_int_distribution<int>(0, 2)(draw_)]}) {
      // Once a step of the path is not found, the null carries through the remaining names, and
      // the hand taps anywhere instead.
      object = object ? object->FindChild(name) : nullptr;
    }
    const auto point = object ? platform::ScreenPointOf(*object) : std::nullopt;
    if (!point) return Anywhere();
    // Screen points count y up and SDL counts it down, so a button at y 80 is tapped at 480 - 80 =
    // 400.
    return {point->x, static_cast<float>(kHeight) - point->y};
  }

  // Whether the game asks "Leave the game?", where a tap could end the session.
  bool ExitAsked() const {
    const platform::GameObject* popup = scene_.Find("ExitPopup");
    return popup && popup->activeInHierarchy();
  }

  void Plan(std::int64_t frame) {
    // Out of 100 rolls, 35 tap anywhere, 25 tap an upgrade button, 25 drag a finger, 8 press the
    // back key, 3 minimise and restore, and 4 move the pointer out of the window.
    int roll = std::uniform_int_distribution<int>(0, 99)(draw_);
    if (ExitAsked()) roll = 90;  // the back key: stay
    // The press lasts 1 to 8 frames, fewer than the 10 that separate two actions at the least, so
    // a tap or key press ends before the next action starts.
    const std::int64_t hold = std::uniform_int_distribution<int>(1, 8)(draw_);
    if (roll < 60) {
      const glm::vec2 at = roll < 35 ? Anywhere() : UpgradeButton();
      At(frame, render_testing::MouseEvent(SDL_MOUSEMOTION, at));
      At(frame, render_testing::MouseEvent(SDL_MOUSEBUTTONDOWN, at));
      At(frame + hold, render_testing::MouseEvent(SDL_MOUSEBUTTONUP, at));
    } else if (roll < 85) {
      glm::vec2 at = Anywhere();
      At(frame, FingerEvent(SDL_FINGERDOWN, at));
      // Six moves on the six frames after the press, each 9 pixels down and up to 12 sideways, so
      // a drag covers 54 pixels in height. The finger lifts on the seventh frame where it last
      // was.
      for (int i = 1; i <= 6; ++i) {
        at += glm::vec2(std::uniform_real_distribution<float>(-12, 12)(draw_), 9.0f);
        At(frame + i, FingerEvent(SDL_FINGERMOTION, at));
      }
      At(frame + 7, FingerEvent(SDL_FINGERUP, at));
    } else if (roll < 93) {
      At(frame, render_testing::KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
      At(frame + hold, render_testing::KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
    } else if (roll < 96) {
      At(frame, WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
      // May come after the next action has begun: minimised at frame 100, the window is restored
      // at 120, while new input can start at 110. So some input can arrive while the window is
      // minimised.
      At(frame + 20, WindowEvent(SDL_WINDOWEVENT_RESTORED));
    } else {
      At(frame, WindowEvent(SDL_WINDOWEVENT_LEAVE));
    }
    // The next action starts 10 to 40 frames after this one.
    nextAction_ = frame + 10 + std::uniform_int_distribution<int>(0, 30)(draw_);
  }

  std::mt19937 draw_;
  const platform::Scene& scene_;
  std::vector<std::pair<std::int64_t, SDL_Event>> planned_;
  // The first 30 frames pass without input.
  std::int64_t nextAction_ = 30;
};

class RecordedSession : public testing::Test {
 protected:
  RecordedSession() { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }
  // Leaves neither queued events nor class-wide game state to the next test. Replay does not reset
  // after itself and relies on this.
  ~RecordedSession() override {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    platform::ResetClassWideState();
  }

  // A window session on the off-screen renderer, recorded as play --record
  // does, `frames` frames of `step` seconds of the scripted hand and then the
  // window closed.
  // `beforeFrame` runs before each frame; with `keepAtEnd` the player
  // presses F12 just before closing the window.
  SessionEnd Record(std::int64_t frames, unsigned script,
                    const std::function<void(std::int64_t)>& beforeFrame = {},
                    bool keepAtEnd = false) {
    // Starts from a clean slate, then sets services, coins, screen size and clock before the scene
    // is built. Replay must find the same starting conditions to reach the same end.
    platform::ResetClassWideState();
    StartGameServices(dir / "save.db", kResources, kSeed);
    // Coins to spend, so that taps on the upgrade buttons buy.
    platform::PlayerPrefs::SetFloat("currentCoins_World_1", 250000.0f);
    platform::Screen::SetSize(kWidth, kHeight);
    FollowGameTimeFrom(StartTime());
    // Taken after the coins are set, so a later difference from it comes from play and not from
    // this preparation.
    startSave = platform::PlayerPrefs::store().Entries();
    SessionRecorder recorder(SessionStart(kSeed, StartTime(), kResources, step), recording,
                             dir.path(), "save", out, err);
    render::OffscreenSurface target(kWidth, kHeight);
    SessionEnd end;
    {
      // The inner block ends the scene, loop and hand before the class-wide state is reset below.
      // The recorder and the surface stand outside it because the loop uses both.
      platform::Scene scene;
      content::BuildPlayerScene(scene);
      render::FrameLoop loop(scene, target);
      loop.Watch(&recorder);
      ScriptedHand hand(script, scene);
      bool goOn = true;
      // Stops early if the loop reports that the session is over; callers notice this by comparing
      // the frame count.
      for (std::int64_t frame = 0; goOn && frame < frames; ++frame) {
        hand.PushDue(frame);
        if (beforeFrame) beforeFrame(frame);
        goOn = loop.Advance(step);
        // Draws one frame in 15. Replay is given no surface, so the two ends can only match if
        // drawing changes nothing that is compared.
        if (frame % 15 == 0) loop.Redraw();
      }
      if (keepAtEnd) {
        SDL_Event f12 = render_testing::KeyEvent(SDL_KEYDOWN, SDLK_F12);
        SDL_PushEvent(&f12);
      }
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
      // The queued quit, and F12 before it, are taken in this call, which must report the end of
      // the session. The tests' frame counts show that it adds no frame.
      EXPECT_FALSE(loop.Advance(step));
      // Quitting comes before the end is read, so what the game saves or logs on leaving is part
      // of the comparison. The recorder is finished first so that its file is complete for Replay.
      scene.ApplicationQuit();
      recorder.Finish();
      end = SessionEnd::Now();
    }
    platform::ResetClassWideState();
    return end;
  }

  // The recording played headless, as sim --replay does.
  static SessionEnd Replay(const std::filesystem::path& file) {
    // Drops what the played session left, then loads the recording before starting services from
    // it. The scene is built last, on top of those services, as in Record.
    platform::ResetClassWideState();
    const LoadedReplay replay = LoadReplay(file, kResources, false);
    StartReplayServices(replay, kResources);
    platform::Scene scene;
    content::BuildPlayerScene(scene);
    PlayHeadless(scene, replay.recording);
    return SessionEnd::Now();
  }

  // The recordings kept next to the save.
  std::vector<std::filesystem::path> Kept() const {
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      // The folder also holds save.db and session.jsonl, which this pattern leaves out.
      if (name.starts_with("save-kept-") && name.ends_with(".jsonl")) kept.push_back(entry.path());
    }
    return kept;
  }

  static void ExpectSameEnd(const SessionEnd& replayed, const SessionEnd& played) {
    EXPECT_EQ(replayed.frames, played.frames);
    EXPECT_EQ(replayed.store, played.store);
    EXPECT_EQ(replayed.events, played.events);
    EXPECT_EQ(replayed.log, played.log);
    EXPECT_EQ(replayed.logDropped, played.logDropped);
  }

  // Seconds per frame. A test that wants another step must set it before Record, which also writes
  // it into the recording's start.
  float step = kStep;
  render::SdlLibrary sdl{SDL_INIT_EVENTS};
  // Declared before `recording`, whose initialiser uses it.
  testing_support::TempDir dir;
  std::filesystem::path recording = dir / "session.jsonl";
  platform::StoreEntries startSave;
  std::ostringstream out;
  std::ostringstream err;
};

// A key not yet in the store counts as level 1. Three upgrades never bought therefore add up to 3,
// and a sum above 3 proves a purchase. A value of another type makes std::get throw.
int Level(const platform::StoreEntries& store, const std::string& key) {
  const auto found = store.find(key);
  return found == store.end() ? 1 : std::get<std::int32_t>(found->second);
}

TEST_F(RecordedSession, ReplayedHeadlessEndsWithTheSameStoreAndEventLog) {
  const SessionEnd played = Record(90 * 60, 3);
  ASSERT_EQ(err.str(), "");
  ASSERT_EQ(played.frames, 90 * 60) << "the session ended early";
  // The hand did play: upgrades bought, events sent, every kind of input recorded.
  EXPECT_GT(Level(played.store, "m_iToolsLv_World_1") + Level(played.store, "m_iSpeedLv_World_1") +
                Level(played.store, "m_iGarbagelv_World_1"),
            3);
  EXPECT_GT(played.events.size(), 3u);
  std::set<platform::DeviceInput::Kind> kinds;
  for (const auto& input : platform::ReadInputRecording(recording).inputs) {
    kinds.insert(input.input.kind);
  }
  using Kind = platform::DeviceInput::Kind;
  // The set must match exactly. The drags give Move, minimising and restoring give Pause and
  // Resume, and the final SDL_QUIT gives Quit.
  EXPECT_EQ(kinds, (std::set{Kind::Press, Kind::Move, Kind::Release, Kind::Back, Kind::Leave,
                             Kind::Pause, Kind::Resume, Kind::Quit}));

  const SessionEnd replayed = Replay(recording);
  ExpectSameEnd(replayed, played);
}

// Past the ten minutes the recorder keeps in its ring, which starts over then
// while the recording goes on. Tenth-second frames make the ten minutes in a
// sixth of the frames; the ring and the replay count in the recorded step.
TEST_F(RecordedSession, TenMinutesOfTapsReplayToTheSameState) {
  step = 0.1f;
  // 6020 frames of a tenth of a second make 602 seconds, two seconds past the ten minutes.
  const std::int64_t frames = 10 * 60 * 10 + 20;
  const SessionEnd played = Record(frames, 8);
  ASSERT_EQ(err.str(), "");
  ASSERT_EQ(played.frames, frames) << "the session ended early";
  // Equal ends would prove little if the session had changed nothing.
  ASSERT_NE(played.store, startSave);
  const SessionEnd replayed = Replay(recording);
  ExpectSameEnd(replayed, played);
}

TEST_F(RecordedSession, F12KeepsTheMinutesSoFarAsARecordingThatPlaysToTheSameEnd) {
  const SessionEnd played = Record(40 * 60, 5, {}, true);
  const auto kept = Kept();
  ASSERT_EQ(kept.size(), 1u) << out.str();
  EXPECT_NE(out.str().find("the last minutes of input are kept in " + kept[0].string()),
            std::string::npos)
      << out.str();
  // A session younger than ten minutes is kept from its start.
  const platform::InputRecording recording = platform::ReadInputRecording(kept[0]);
  // The 2400 frames make 40 seconds, well inside the ten minutes, so nothing has been dropped from
  // the front and the kept file can be held against the whole session.
  EXPECT_EQ(recording.header.fromFrame, 0);
  EXPECT_EQ(recording.header.start, StartTime());
  ExpectSameEnd(Replay(kept[0]), played);
}

TEST_F(RecordedSession, AnErrorInTheLogKeepsTheLastMinutesOnce) {
  Record(20 * 60, 6, [](std::int64_t frame) {
    // Two errors, yet one kept file is expected: the second must neither add a file nor replace
    // the first.
    if (frame == 300 || frame == 600) platform::Log::Error("a hook failed");
  });
  const auto kept = Kept();
  ASSERT_EQ(kept.size(), 1u) << out.str();
  EXPECT_NE(out.str().find("an error reached the log; the last minutes of input are kept in " +
                           kept[0].string()),
            std::string::npos)
      << out.str();
  const platform::InputRecording recording = platform::ReadInputRecording(kept[0]);
  // The first error is logged just before frame 300 runs. Counting from 0, that frame is the 301st
  // and the last one kept.
  EXPECT_EQ(recording.frames, 301);
  EXPECT_NO_THROW(LoadReplay(kept[0], kResources, false));
}

// SDL's "offscreen" video driver gives a real window that needs no display.
TEST_F(RecordedSession, ReplayedInTheWindowEndsTheSameAsPlayed) {
  const SessionEnd played = Record(3 * 60, 9);
  platform::ResetClassWideState();
  const LoadedReplay replay = LoadReplay(recording, kResources, false);
  StartReplayServices(replay, kResources);
  // Must be set before the video subsystem starts, since SDL chooses its driver then.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SessionEnd replayed;
  try {
    const render::SdlLibrary video(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    {
      const render_testing::ForeignLeaksIgnored theirs;
      render::GameWindow window(kWidth, kHeight);
      platform::Scene scene;
      content::BuildPlayerScene(scene);
      // Handed to Play by pointer, so it has to live until Play returns.
      platform::ReplayFeed feed(replay.recording);
      window.Play(scene, {.replay = &feed});
      // Read while the scene still exists, as in Record and Replay, so the three ends are taken at
      // the same point.
      replayed = SessionEnd::Now();
    }
  } catch (const std::runtime_error& e) {
    // GTEST_SKIP returns from the test, so the hint is reset here as well as on the normal path;
    // otherwise later tests would inherit the driver.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    GTEST_SKIP() << "no offscreen video driver: " << e.what();
  }
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  ExpectSameEnd(replayed, played);
}

}  // namespace
