/*
 * Parses the words into a SimOptions, which then decides between replaying a recording and playing
 * sessions. A run that wants sound but has no opener here leaves early, before the stale-table
 * check and before a save path is resolved. Class-wide state outlives a single run, so a replay
 * resets it before it starts and again when it ends. Exceptions caught here become a message on
 * `err` and status 1.
 */
#include "SimCommand.h"

#include <optional>
#include <ostream>

#include "CommandLine.h"
#include "ProgressLine.h"
#include "Replay.h"
#include "SessionPlan.h"
#include "SimOptions.h"
#include "StateReport.h"
#include "TableFreshness.h"
#include "WindowProgram.h"
#include "content/PlayerScene.h"
#include "platform/ClassWide.h"
#include "platform/scene/Scene.h"
#include "platform/store/SqliteStore.h"
#include "platform/time/Time.h"

namespace {

// The recording played headless on its start save, and the usual report.
int PlayRecording(const SimOptions& options, std::ostream& out, std::ostream& err,
                  bool errIsTerminal) {
  platform::ResetClassWideState();
  int status = 0;
  try {
    const LoadedReplay replay = LoadReplay(*options.replay, options.resources, options.force);
    if (!replay.notice.empty()) err << "citysweep sim: " << replay.notice << '\n';
    StartReplayServices(replay, options.resources);
    platform::Scene scene;
    content::BuildPlayerScene(scene);
    std::optional<ProgressLine> progress;
    if (errIsTerminal && !options.quiet) {
      progress.emplace(err, replay.recording.frames, replay.recording.header.step);
    }
    PlayHeadless(scene, replay.recording, [&progress](std::int64_t frames) {
      if (progress) progress->Update(frames);
    });
    // Destroys the progress line before the report is written, so the two do not overlap.
    progress.reset();
    WriteStateReport(StateReport::Capture(platform::Time::time(), platform::Time::frameCount(),
                                          scene.Find("UIRoot")),
                     options, out);
  } catch (const std::exception& e) {
    err << "citysweep sim: " << e.what() << '\n';
    status = 1;
  }
  // Reached after a failure too, because the catch falls through to here. The scene is gone by
  // then, as it lived inside the try block.
  platform::ResetClassWideState();
  return status;
}

}  // namespace

int RunSimCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  bool errIsTerminal, SoundDeviceOpener openSound) {
  CLI::App app("", "citysweep sim");
  PrepareCommand(app);
  SimOptions options;
  DeclareSimOptions(app, options);
  if (const auto status = ParseCommand(app, args, out, err)) return *status;
  if (options.sound && !openSound) {
    // `args` lacks the command word, so it is put back: `sim --sound --seconds 5` is handed on as
    // sim, --sound, --seconds, 5.
    std::vector<std::string> words{"sim"};
    words.insert(words.end(), args.begin(), args.end());
    return RunInWindowProgram(words, err);
  }
  // The build's own tables are compiled from the sources beside the code; others may be anyone's.
  if (options.resources == CITYSWEEP_RESOURCE_DIR) {
    if (const auto stale =
            StaleTablesWarning(options.resources / "ExcelData", CITYSWEEP_TABLE_SOURCES)) {
      err << "citysweep sim: warning: " << *stale << '\n';
    }
  }
  if (options.replay) return PlayRecording(options, out, err, errIsTerminal);
  if (options.userSave) {
    try {
      // Cannot replace a file the player named, since --user-save excludes --save.
      options.save = platform::SqliteStore::PreparedDefaultPath();
    } catch (const std::exception& e) {
      err << "citysweep sim: " << e.what() << '\n';
      return 1;
    }
  }
  return PlaySessions(options, out, err, errIsTerminal, openSound);
}
