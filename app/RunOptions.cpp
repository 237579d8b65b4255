/*
 * Declares shared command-line options and binds each to a variable of the caller, so those
 * variables must outlive the parse. Values are read and checked while CLI11 parses, except the
 * resources folder, which waits for the app's callback. A refused value leaves the parse as a
 * CLI::ValidationError.
 */
#include "RunOptions.h"

#include "CommandLine.h"

// Seeds go up to 2^53, which a double, as the range check reads it, holds exactly.
CLI::Option* AddSeedOption(CLI::App& app, std::uint64_t& seed, const std::string& otherwise) {
  return app.add_option("--seed", seed, "seed of the random source (default: " + otherwise + ")")
      ->type_name("N")
      ->check(WholeNumberIn(0, 9007199254740992.0));
}

CLI::Option* AddNowOption(CLI::App& app, std::optional<platform::DateTime>& now) {
  return app
      .add_option_function<std::string>(
          "--now",
          [&now](const std::string& text) {
            // Unreadable text leaves `now` empty, and that emptiness is what turns into the error
            // below.
            now = platform::DateTime::Parse(text);
            if (!now) {
              throw CLI::ValidationError("--now",
                                         "expected \"yyyy-MM-dd HH:mm:ss\", got '" + text + "'");
            }
          },
          "local date-time at start, \"yyyy-MM-dd HH:mm:ss\" (default: the machine's clock); "
          "the clock then follows game time")
      ->type_name("DATETIME");
}

CLI::Option* AddResourcesOption(CLI::App& app, std::filesystem::path& resources) {
  // The check sits in the callback so that it also covers a default folder when --resources is not
  // given. An app holds one such callback: setting another on the same `app` later would drop this
  // check.
  app.callback([&resources] {
    if (!std::filesystem::is_directory(resources / "ExcelData")) {
      throw CLI::ValidationError("--resources", "no ExcelData folder in " + resources.string());
    }
  });
  return app
      .add_option("--resources", resources, "folder holding ExcelData/ (default: the build's)")
      ->type_name("DIR");
}

CLI::Option* AddReplayOptions(CLI::App& app, std::optional<std::filesystem::path>& replay,
                              bool& force, const std::string& help,
                              const std::vector<CLI::Option*>& excluded) {
  CLI::Option* file =
      app.add_option_function<std::string>(
             "--replay", [&replay](const std::string& name) { replay = name; }, help)
          ->type_name("FILE");
  // CLI11 makes an exclusion work both ways, so the order of the two options on the command line
  // does not matter.
  for (CLI::Option* other : excluded) file->excludes(other);
  return app
      .add_flag("--force", force,
                "replay a recording made with other tables, another recording format or "
                "another ad key validity")
      ->needs(file);
}
