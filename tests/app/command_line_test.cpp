/*
 * Checks what the commands print and the status they end with, at two levels. Sim runs the command
 * inside the test process and keeps its output and errors apart; Program starts the built binary
 * through a shell, for the choice of command that main makes, and gets both streams as one text.
 * Statuses are checked beside the texts, with 2 for a refused command line. Between the two, the
 * number formatting that the messages rely on is tested directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "CommandOutcome.h"
#include "HumanNumber.h"
#include "PlayCommand.h"
#include "SimCommand.h"

namespace {

using app_testing::Outcome;
using app_testing::Sim;

struct BadCase {
  // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
  // or underscores.
  const char* name;
  std::vector<std::string> args;
  // The message without its "citysweep sim: " prefix and the closing help hint, which the test
  // adds itself.
  const char* says;
};

class BadSimOptions : public testing::TestWithParam<BadCase> {};

TEST_P(BadSimOptions, AreRefusedNamingTheWordAndTheCommand) {
  const Outcome run = Sim(GetParam().args);
  EXPECT_EQ(run.status, 2);
  // Refused words must leave standard output empty, so a reader of the results never gets half a
  // run.
  EXPECT_EQ(run.out, "");
  // Compared whole, so a second complaint or a changed hint fails too.
  EXPECT_EQ(run.err,
            std::string("citysweep sim: ") + GetParam().says + "\n(see citysweep sim --help)\n");
}

// Messages repeat a value as it was typed but write limits with grouped digits: "2e7" stays "2e7"
// beside 10,000,000. A new case needs only a row here.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSimOptions,
    testing::Values(
        BadCase{
            "SecondsOutOfRange", {"--seconds", "2e7"}, "--seconds: 2e7 is outside 0 to 10,000,000"},
        BadCase{
            "SecondsNotANumber", {"--seconds", "abc"}, "--seconds: expected a number, got 'abc'"},
        BadCase{"SecondsWithoutValue", {"--seconds"}, "--seconds needs a value"},
        BadCase{"FramesOutOfRange",
                {"--frames=2000000000"},
                "--frames: 2000000000 is outside 0 to 1,000,000,000"},
        BadCase{"StepTooSmall", {"--step", "0"}, "--step: 0 is outside 0.0001 to 10"},
        BadCase{"SeedNotWhole", {"--seed", "1.5"}, "--seed: expected a whole number, got '1.5'"},
        BadCase{
            "SeedNegative", {"--seed", "-1"}, "--seed: -1 is outside 0 to 9,007,199,254,740,992"},
        BadCase{"SecondsAndFrames",
                {"--seconds=5", "--frames", "3"},
                "give --seconds or --frames, not both"},
        BadCase{"SaveAndUserSave",
                {"--save", "a.db", "--user-save"},
                "give --save or --user-save, not both"},
        BadCase{"StrayWord",
                {"--seconds", "1", "extra_positional"},
                "unexpected word 'extra_positional'"},
        BadCase{"UnknownOption", {"--fast"}, "unknown option '--fast'"},
        BadCase{
            "UnknownPolicy", {"--policy", "lazy"}, "--policy: expected idle or greedy, got 'lazy'"},
        BadCase{"UnknownLogChoice",
                {"--log=some"},
                "--log: expected all, warnings or none, got 'some'"},
        BadCase{"BadDateTime",
                {"--now", "tomorrow"},
                "--now: expected \"yyyy-MM-dd HH:mm:ss\", got 'tomorrow'"},
        BadCase{"WordsAfterTheSeparator",
                {"--", "--seconds", "1"},
                "unexpected word '--seconds' after --, which ends the options"},
        BadCase{"NothingAfterTheEqualsSign",
                {"--seconds=", "5"},
                "--seconds needs a value (nothing after the '=')"},
        BadCase{"ValueForAFlag", {"--json=banana"}, "--json takes no value, got 'banana'"},
        BadCase{"NoTables",
                {"--resources", "/nonexistent"},
                "--resources: no ExcelData folder in /nonexistent"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimCommandLine, TakesValuesAfterASpaceOrAnEqualsSign) {
  const Outcome spaced = Sim({"--seconds", "0.5", "--log", "none"});
  const Outcome joined = Sim({"--seconds=0.5", "--log=none"});
  ASSERT_EQ(spaced.status, 0) << spaced.err;
  ASSERT_EQ(joined.status, 0) << joined.err;
  // Only the first line is compared. The frames follow from the default step: 0.5 s at 60 frames a
  // second gives 30.
  EXPECT_EQ(spaced.out.substr(0, spaced.out.find('\n')), "simulated: 0.5 s in 30 frames");
  EXPECT_EQ(joined.out.substr(0, joined.out.find('\n')), "simulated: 0.5 s in 30 frames");
}

TEST(SimCommandLine, TakesAClosingSeparatorAndOneJsonForm) {
  // A separator with nothing behind it is accepted; the table above covers words that follow it.
  const Outcome closed = Sim({"--seconds", "0.5", "--log", "none", "--"});
  ASSERT_EQ(closed.status, 0) << closed.err;
  const Outcome both = Sim({"--json", "--json-compact"});
  EXPECT_EQ(both.status, 2);
  // Only the end of the message is pinned down, which leaves its wording free.
  EXPECT_NE(both.err.find(", not both"), std::string::npos) << both.err;
}

TEST(SimCommandLine, HelpAndVersionGoToStandardOutput) {
  // The flag comes after a valid option, so this also shows that help wins over running the
  // simulation.
  for (const char* flag : {"-h", "--help"}) {
    const Outcome run = Sim({"--seconds", "1", flag});
    EXPECT_EQ(run.status, 0) << flag;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("Usage: citysweep sim [OPTIONS]"), std::string::npos) << run.out;
    // What the greedy player does, in the words the README uses too.
    EXPECT_NE(run.out.find("cheapest affordable upgrade or decoration"), std::string::npos);
  }
  const Outcome version = Sim({"--version"});
  EXPECT_EQ(version.status, 0);
  // CITYSWEEP_VERSION is a string literal set by the build, joined to its neighbours at compile
  // time.
  EXPECT_EQ(version.out, "citysweep " CITYSWEEP_VERSION "\n");
}

TEST(HumanNumber, WritesNumbersAsPeopleDo) {
  // The rows cover both sides of the first comma (999 and 1,000), a sign, a fraction, zero and
  // infinity. 9007199254740992 is 2 to the 53rd, up to which a double holds every whole number.
  const struct {
    double value;
    const char* text;
  } cases[] = {{1e7, "10,000,000"},
               {9007199254740992.0, "9,007,199,254,740,992"},
               {0.0001, "0.0001"},
               {-1234.5, "-1,234.5"},
               {999, "999"},
               {1000, "1,000"},
               {0, "0"},
               {std::numeric_limits<double>::infinity(), "inf"}};
  for (const auto& c : cases) EXPECT_EQ(HumanNumber(c.value), c.text) << c.text;
  // Widened to double, 2278.1f is 2278.10009765625; the float's own shortest form drops that tail.
  EXPECT_EQ(HumanNumber(2278.1f), "2,278.1") << "a float's own shortest digits";
  // The result is the double nearest to the printed digits, not the widened float, so exact
  // equality holds.
  EXPECT_EQ(AsWritten(522.7836f), 522.7836);
  // NaN is unequal even to itself, so EXPECT_EQ could not check this.
  EXPECT_TRUE(std::isnan(AsWritten(std::nanf(""))));
}

// The built program, for what main itself reads; `environment` goes before
// it, as in "env DISPLAY=:55".
Outcome Program(const std::string& words, const std::string& environment = "") {
  const char* binary = std::getenv("CITYSWEEP_BIN");
  // No exit status is -1, so a missing variable fails the status checks instead of passing for a
  // result.
  if (!binary) return {-1, "", "CITYSWEEP_BIN is not set"};
  // The shell splits `words`, so an argument with a space needs its own quotes. Standard error
  // joins standard output here, which is why `out` also holds the complaints and `err` stays
  // empty.
  const std::string command = environment + " " + binary + " " + words + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string printed;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    printed.append(buffer, n);
  const int status = pclose(pipe);
  // A program ended by a signal has no exit status and is reported as -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, printed, ""};
}

TEST(ProgramCommandLine, ListsItsCommandsAndRefusesUnknownOnes) {
  const Outcome help = Program("-h");
  EXPECT_EQ(help.status, 0) << help.err;
  for (const char* command : {"play", "sim", "tables"}) {
    // The two spaces match an indented entry of the list rather than a mention within a sentence.
    EXPECT_NE(help.out.find(std::string("  ") + command), std::string::npos) << help.out;
  }
  EXPECT_EQ(Program("--version").out, "citysweep " CITYSWEEP_VERSION "\n");
  const Outcome unknown = Program("frob");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "citysweep: unknown command 'frob'\n(see citysweep --help)\n");
  // Words before the command belong to main, so the complaint has no "sim" in its prefix and the
  // command does not run.
  EXPECT_EQ(Program("--fast sim").out,
            "citysweep: unknown option '--fast'\n(see citysweep --help)\n");
  // A command's own words reach it, -h among them.
  const Outcome simHelp = Program("sim -h");
  EXPECT_EQ(simHelp.status, 0);
  EXPECT_NE(simHelp.out.find("Usage: citysweep sim [OPTIONS]"), std::string::npos) << simHelp.out;
  const Outcome simError = Program("sim --seconds=abc");
  EXPECT_EQ(simError.status, 2);
  EXPECT_NE(simError.out.find("citysweep sim: --seconds: expected a number"), std::string::npos);
  const Outcome separated = Program("sim -- --seconds 1");
  EXPECT_EQ(separated.status, 2);
  // rfind with position 0 looks only at the start, so nothing may be printed ahead of the
  // complaint.
  EXPECT_EQ(separated.out.rfind("citysweep sim: unexpected word '--seconds'", 0), 0)
      << separated.out;
}

TEST(ProgramCommandLine, HelpNamesACommandOrLists) {
  const Outcome all = Program("help");
  // Checked before the texts are compared, as two failed runs could print the same thing.
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(all.out, Program("--help").out);
  const Outcome sim = Program("help sim");
  EXPECT_EQ(sim.status, 0);
  EXPECT_EQ(sim.out, Program("sim --help").out);
  const Outcome unknown = Program("help frob");
  EXPECT_EQ(unknown.status, 2);
  // The prefix names help as the speaker, unlike the plain "citysweep:" for an unknown command.
  EXPECT_EQ(unknown.out, "citysweep help: unknown command 'frob'\n(see citysweep --help)\n");
}

// A display that is set but cannot be opened: play says so with the status
// that `make run` falls back on the headless run for.
TEST(PlayCommandLine, AStaleDisplayEndsWithTheNoWindowStatus) {
  // Removing WAYLAND_DISPLAY leaves the X display as the one named; the test needs a machine with
  // no server on :55.
  const Outcome run = Program("play --fresh", "env -u WAYLAND_DISPLAY DISPLAY=:55");
  EXPECT_EQ(run.status, kNoWindowStatus) << run.out;
  EXPECT_NE(run.out.find("citysweep play: cannot open a window"), std::string::npos) << run.out;
  // A display was named, so the reason must not be that none was found.
  EXPECT_EQ(run.out.find("no display found"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("DISPLAY=:55"), std::string::npos) << run.out;
  // With no command it plays, play's options first.
  const Outcome bare = Program("--fresh", "env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY=:55");
  // Without XDG_RUNTIME_DIR a Wayland client has no directory for its socket and may complain by
  // itself; in the joined output that would come before the reason.
  EXPECT_EQ(bare.status, kNoWindowStatus) << bare.out;
  EXPECT_EQ(bare.out.rfind("citysweep play: cannot open a window", 0), 0)
      << "nothing before the reason, not Wayland's complaint: " << bare.out;
}

}  // namespace
