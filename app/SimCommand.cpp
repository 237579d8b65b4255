#include "SimCommand.h"

#include <ostream>

#include "CommandLine.h"
#include "SessionPlan.h"
#include "SimOptions.h"
#include "platform/store/SqliteStore.h"

int RunSimCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  bool errIsTerminal) {
  CLI::App app("", "citysweep sim");
  PrepareCommand(app);
  SimOptions options;
  DeclareSimOptions(app, options);
  if (const auto status = ParseCommand(app, args, out, err)) return *status;
  if (options.userSave) {
    try {
      options.save = platform::SqliteStore::PreparedDefaultPath();
    } catch (const std::exception& e) {
      err << "citysweep sim: " << e.what() << '\n';
      return 1;
    }
  }
  return PlaySessions(options, out, err, errIsTerminal);
}
