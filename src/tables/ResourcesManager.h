#pragma once

#include <memory>
#include <string>

#include "platform/resources/Resources.h"

// Every resource loaded so far, by path, kept for the rest of the run; a path
// that named nothing is asked for again at its next load.
class ResourcesManager {
 public:
  // Nothing when the resource is missing or is not a T.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(LoadAsset(path));
  }

 private:
  static std::shared_ptr<platform::Asset> LoadAsset(const std::string& path);
};
