#include "core/Logger.h"

#include "platform/device/Log.h"

void Logger::Log(const std::string& info) {
  platform::Log::Info(info);
}

// The log keeps no object links; the context adds nothing to the line.
void Logger::Log(const std::string& info, const platform::Object*) {
  platform::Log::Info(info);
}
