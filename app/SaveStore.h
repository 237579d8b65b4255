#pragma once

#include <filesystem>
#include <memory>

#include "platform/store/KeyValueStore.h"

// The store a run plays on: the SQLite save file at `path`. Throws with the
// path in the message when the file cannot be used.
std::unique_ptr<platform::KeyValueStore> OpenSaveStore(const std::filesystem::path& path);
