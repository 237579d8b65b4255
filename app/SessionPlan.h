#pragma once

#include <iosfwd>

#include "SimSettings.h"

// Plays the sessions of a headless run on one save: each starts the game as
// a player would (start-up, offline reward check), steps the scene, and ends
// as the player leaving; between two sessions the clock moves on by the time
// away and the next one starts from the store alone. Writes the timeline and
// milestones when asked and prints the state report of the end to `out`.
// Returns the exit status.
int PlaySessions(const SimSettings& settings, std::ostream& out, std::ostream& err);
