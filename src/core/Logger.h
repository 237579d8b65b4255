#pragma once

#include <exception>
#include <string>

namespace platform {
class Object;
}

// A class-wide logging facade: information goes to the engine's log, while
// warnings, errors and exceptions are dropped on purpose, so the services
// that report through it stay quiet in the log.
class Logger {
 public:
  static void Log(const std::string& info);
  static void Log(const std::string& info, const platform::Object* context);
  static void LogWarning(const std::string&) {}
  static void LogWarning(const std::string&, const platform::Object*) {}
  static void LogError(const std::string&) {}
  static void LogError(const std::string&, const platform::Object*) {}
  static void LogException(const std::exception&) {}
  static void LogException(const std::exception&, const platform::Object*) {}
};
