#pragma once

#include <iosfwd>

#include "SimOptions.h"
#include "SoundDeviceOpener.h"
#include "StateReport.h"

// Plays the sessions of a headless run on one save: each starts the game as
// a player would (start-up, offline reward check), steps the scene, and ends
// as the player leaving; between two sessions the clock moves on by the time
// away and the next one starts from the store alone. Writes the timeline and
// milestones when asked and prints the state report of the end to `out`;
// a progress line goes to `err` when it is a terminal; a run played aloud
// opens the sound device with `openSound`. Returns the exit status.
int PlaySessions(const SimOptions& options, std::ostream& out, std::ostream& err,
                 bool errIsTerminal, SoundDeviceOpener openSound);

// The report as the options ask for it: JSON, compact JSON or text.
void WriteStateReport(const StateReport& report, const SimOptions& options, std::ostream& out);
