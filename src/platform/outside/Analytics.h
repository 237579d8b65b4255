#pragma once

#include <map>
#include <memory>
#include <string>

namespace platform {

// The analytics services: simple events by id go to one service, rich events
// (a name and a map of texts) to the attribution service.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void SetDebug(bool on) = 0;
  virtual void Init() = 0;
  virtual void ReportLaunch() = 0;
  virtual void SendEvent(const std::string& eventId) = 0;
  virtual void SendRichEvent(const std::string& name,
                             const std::map<std::string, std::string>& values) = 0;

  // The services in use: the local event log unless others are installed.
  static Analytics& Current();
  static void Use(std::unique_ptr<Analytics> services);
};

}  // namespace platform
