#pragma once

#include <memory>
#include <span>

#include <fuzzer/FuzzedDataProvider.h>

#include "platform/store/MemoryStore.h"

// Starts the game as start-up does, on the tables in the resources and on
// `save`, and plays up to `mostFrames` frames of one of `steps` (both drawn
// from `data`) with the greedy player, then quits. A start-up that refuses
// the tables is a pass; a wallet or player level that reads unsound at the
// end is a finding. Leaves a fresh process-like state for the next input.
void PlayFuzzedGame(FuzzedDataProvider& data, std::unique_ptr<platform::MemoryStore> save,
                    std::span<const float> steps, int mostFrames);
