/*
 * Carries a save between the SQLite file and its text form. Export reads a copy of the store and
 * encodes it; import and show go the other way, through CodeFrom and DecodeSaveCode, to contents
 * that are either written into the store or only summarised. Undo needs the backup file that an
 * import leaves at ImportBackupPath. The helpers report failure by throwing, and RunSaveCommand
 * turns that into one line on `err` and the failure exit code.
 */
#include "SaveCommand.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "CommandLine.h"
#include "HumanNumber.h"

#include "core/CoinsController.h"
#include "core/SaveSummary.h"
#include "core/SharedTypes.h"
#include "platform/store/FileImportBackup.h"
#include "platform/store/SaveCode.h"
#include "platform/store/SaveImport.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreCopy.h"
#include "platform/time/DateTime.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kExportHelp =
    "Prints the whole save as one line of text, a save code, to move it to\n"
    "another computer or the browser: every value, the format version and the\n"
    "time the code was made, with a checksum. The save file is only read.";

constexpr const char* kImportHelp =
    "Replaces the save with what a save code holds (the code itself, or a file\n"
    "holding it). A damaged, cut, foreign or newer code is refused and the save\n"
    "is left as it was. The save before is kept as <save>.before-import, which\n"
    "`citysweep save undo` puts back once. The time the game was last left\n"
    "comes with the code, so the next start pays the offline reward for the\n"
    "time since the code's game was left, not for this save's absence.";

constexpr const char* kShowHelp =
    "Prints what a save code holds (the code itself, or a file holding it):\n"
    "when it was made, player level, worlds open, each world's coins, as the\n"
    "game would read them.";

constexpr const char* kUndoHelp = "Puts back the save as it was before the last import, once.";

// Called only for the chosen command, after parsing, so `show` never asks for the default path.
fs::path SaveFile(const std::string& given) {
  return given.empty() ? platform::SqliteStore::PreparedDefaultPath() : fs::path(given);
}

// A code as typed, or the contents of the file it names.
std::string CodeFrom(const std::string& argument) {
  std::error_code error;
  // The prefix wins over a file of the same name. Other text that names no regular file is
  // returned as it stands, so a mistyped file name fails later, in decoding. With `error` passed,
  // a code too long to be a path gives false here instead of an exception.
  if (argument.rfind("citysweep-save-", 0) == 0 || !fs::is_regular_file(argument, error)) {
    return argument;
  }
  const auto size = fs::file_size(argument, error);
  // Checked before reading, so that a huge file named by mistake is not loaded into memory. When
  // the size cannot be had, the read below decides.
  if (!error && size > platform::kMaxSaveCodeLength) {
    throw platform::SaveCodeError(argument + ": the file is " + std::to_string(size) +
                                  " bytes, more than any save code (at most " +
                                  std::to_string(platform::kMaxSaveCodeLength) + ").");
  }
  std::ifstream in(argument, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that did not open leaves `in` failed. An empty file sets the fail bit on `text` alone,
  // so it passes here and comes back as an empty string.
  if (!in) throw std::runtime_error(argument + ": cannot be read");
  return text.str();
}

// Works from the decoded entries alone and opens no store, which lets `show` describe a code
// without touching a save.
void WriteSummary(const platform::SaveCodeContents& contents, bool json, std::ostream& out) {
  const SaveSummary summary = SaveSummary::Of(contents.entries);
  if (json) {
    // The ordered type keeps the keys as listed here. "worlds" goes in as an empty array to hold
    // its place before "values" and is filled below.
    nlohmann::ordered_json report = {{"made", contents.made},
                                     {"leftAt", summary.leftAt},
                                     {"currentWorld", summary.currentWorld},
                                     {"playerLevel", summary.playerLevel},
                                     {"worldsOpen", summary.worldsOpen},
                                     {"worlds", nlohmann::ordered_json::array()},
                                     {"values", contents.entries.size()}};
    for (std::size_t w = 0; w < summary.coins.size(); ++w) {
      // World ids count from 1 and the coins from index 0, so coins[0] belongs to WorldId 1.
      report["worlds"].push_back(
          {{"name", WorldIdName(static_cast<WorldId>(w + 1))},
           {"coins", AsWritten(summary.coins[w])},
           {"coinsText", CoinsController::GetCoinUnitNumber(summary.coins[w])}});
    }
    // Stored text may hold bytes that are not valid UTF-8. The replace handler writes a substitute
    // character for them, where the default handler would throw and lose the whole report.
    out << report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    return;
  }
  out << "made: " << contents.made << '\n';
  // Only the text form says "never"; the JSON gives the empty string itself.
  out << "last left: " << (summary.leftAt.empty() ? "never" : summary.leftAt) << '\n';
  out << "current world: " << summary.currentWorld << '\n';
  out << "player level: " << summary.playerLevel << '\n';
  out << "worlds open: " << summary.worldsOpen << " of " << summary.coins.size() << '\n';
  for (std::size_t w = 0; w < summary.coins.size(); ++w) {
    out << WorldIdName(static_cast<WorldId>(w + 1)) << ": coins " << HumanNumber(summary.coins[w])
        << " \"" << CoinsController::GetCoinUnitNumber(summary.coins[w]) << "\"\n";
  }
  out << "values: " << contents.entries.size() << '\n';
}

int Export(const fs::path& save, const std::string& output, std::ostream& out) {
  // The code is complete before the output file is opened, since opening truncates it: a save that
  // cannot be read leaves an earlier output file as it was.
  const std::string code =
      platform::EncodeSaveCode({platform::ReadStoreCopy(save), platform::Clock::Now().Format()});
  if (output.empty() || output == "-") {
    out << code << '\n';
    return 0;
  }
  std::ofstream file(output, std::ios::binary | std::ios::trunc);
  file << code << '\n';
  // Closing flushes the buffer, so a late failure such as a full disk shows in the stream state
  // tested next.
  file.close();
  if (!file) throw std::runtime_error(output + ": cannot be written");
  return 0;
}

int Import(const std::string& argument, const fs::path& save, std::ostream& out) {
  // Decoding comes before the store is opened, so a refused code throws while the save is still
  // untouched.
  const platform::SaveCodeContents contents = platform::DecodeSaveCode(CodeFrom(argument));
  const fs::path backup = platform::ImportBackupPath(save);
  {
    // The inner block closes the backup and the store before success is printed.
    platform::SqliteStore store(save);
    platform::FileImportBackup kept(backup);
    platform::ImportSave(store, kept, contents.entries);
  }
  // Prints the contents that were decoded, not the save read again.
  WriteSummary(contents, false, out);
  out << "Imported into " << save.string() << "; the save before is kept as " << backup.string()
      << " (citysweep save undo puts it back).\n";
  return 0;
}

int Undo(const fs::path& save, std::ostream& out) {
  const fs::path backup = platform::ImportBackupPath(save);
  // Tested before the store is opened, so an undo with nothing kept ends without touching the
  // save.
  if (!fs::is_regular_file(backup)) {
    throw std::runtime_error("no save kept from before an import at \"" + backup.string() + "\"");
  }
  platform::SqliteStore store(save);
  platform::FileImportBackup kept(backup);
  platform::UndoImport(store, kept);
  out << "The save " << save.string() << " is back as it was before the import.\n";
  return 0;
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app("Moves the save between computers and the browser as a save code.",
               "citysweep save");
  PrepareCommand(app);
  // One set of variables serves all the subcommands: `save` and `code` are each bound to more than
  // one. A `save` left empty means the default path.
  std::string save, output, code;
  bool json = false;
  const auto addSave = [&save](CLI::App& command) {
    command
        .add_option("--save", save,
                    "the save file; default: the player's own (under $XDG_DATA_HOME/citysweep/, "
                    "else ~/.local/share/citysweep/)")
        ->type_name("FILE");
  };
  CLI::App& exporting = AddCommand(app, "export", "print the save as a save code", kExportHelp);
  addSave(exporting);
  exporting.add_option("-o,--output", output, "write the code to this file instead")
      ->type_name("OUT");
  CLI::App& importing =
      AddCommand(app, "import", "replace the save with a save code's", kImportHelp);
  importing.add_option("code", code, "a save code, or a file holding one")
      ->required()
      ->type_name("CODE_OR_FILE");
  addSave(importing);
  CLI::App& showing = AddCommand(app, "show", "print what a save code holds", kShowHelp);
  showing.add_option("code", code, "a save code, or a file holding one")
      ->required()
      ->type_name("CODE_OR_FILE");
  showing.add_flag("--json", json, "print it as indented JSON");
  CLI::App& undoing =
      AddCommand(app, "undo", "put back the save from before the last import", kUndoHelp);
  addSave(undoing);
  // A status means that parsing already settled the outcome, so it is returned with no command
  // run.
  if (const auto status = ParseGroupCommand(app, args, out, err)) return *status;

  try {
    if (exporting.parsed()) return Export(SaveFile(save), output, out);
    if (importing.parsed()) return Import(code, SaveFile(save), out);
    if (undoing.parsed()) return Undo(SaveFile(save), out);
    // Only `show` is left here. This relies on ParseGroupCommand having returned a status when no
    // subcommand was chosen.
    WriteSummary(platform::DecodeSaveCode(CodeFrom(code)), json, out);
    return 0;
  } catch (const std::exception& e) {
    err << "citysweep save: " << e.what() << '\n';
    return kCommandFailed;
  }
}
