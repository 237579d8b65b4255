#include "SimCommand.h"

#include <optional>
#include <ostream>

#include "CommandLine.h"
#include "GameServices.h"
#include "GreedyPolicy.h"
#include "ProgressLine.h"
#include "SimOptions.h"
#include "StateReport.h"
#include "content/PlayerScene.h"
#include "platform/ClassWide.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqliteStore.h"
#include "platform/time/Time.h"

int RunSimCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  bool errIsTerminal) {
  CLI::App app("", "citysweep sim");
  PrepareCommand(app);
  SimOptions options;
  DeclareSimOptions(app, options);
  if (const auto status = ParseCommand(app, args, out, err)) return *status;

  platform::ResetClassWideState();
  try {
    if (options.userSave) options.save = platform::SqliteStore::PreparedDefaultPath();
    StartGameServices(options.save, options.resources, options.seed);
  } catch (const std::exception& e) {
    err << "citysweep sim: " << e.what() << '\n';
    return 1;
  }
  // What the window shows as a notice about the save.
  for (const std::string& notice : platform::PlayerPrefs::store().notices()) {
    err << "citysweep sim: " << notice << '\n';
  }
  FollowGameTimeFrom(options.now.value_or(platform::Clock::Now()));

  {
    platform::Scene scene;
    content::BuildPlayerScene(scene);
    platform::GameObject* ui = scene.Find("UIRoot");
    std::optional<GreedyPolicy> player;
    if (options.policy == SimPolicy::Greedy && ui) player.emplace(*ui);
    const long long frames = options.FrameCount();
    std::optional<ProgressLine> progress;
    if (errIsTerminal && !options.quiet) progress.emplace(err, frames, options.step);
    for (long long frame = 0; frame < frames; ++frame) {
      scene.Step(options.step);
      if (player) player->Act();
      if (progress) progress->Update(frame + 1);
    }
    progress.reset();
    // The run ends as a player leaving the game.
    scene.ApplicationQuit();
    const StateReport report =
        StateReport::Capture(platform::Time::time(), platform::Time::frameCount(), ui);
    if (options.json || options.jsonCompact) {
      report.WriteJson(out, options.jsonCompact);
    } else {
      report.WriteText(out, options.log);
    }
  }
  platform::ResetClassWideState();
  return 0;
}
