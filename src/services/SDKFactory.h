#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/outside/JavaValue.h"

// What the game asks of the publisher's native plugin.
enum class SDKTYPE {
  INITSDK = 0,
  GAMETYPE = 1,
  BILLING = 2,
  RESTORE = 3,
  POPAD = 4,
  BANNERAD = 5,
  CLOSEBANNERAD = 6,
  GETVIDEOAD = 7,
  PLAYVIDEOAD = 8,
  EVENT = 9,
  EXITAPP = 10,
  SHARECIRCLE = 11
};

// The plugin's Java class; its answers come back as messages to VessaHelper.
inline constexpr const char* SDK_JAVA_CLASS = "com.vexlo.helper.QsdPlugin";

// The bridge to the native plugin: one call kind becomes one static method
// call of the plugin class. It holds no state, so any instance serves.
class SDKFactory {
 public:
  // A new bridge, also recorded as the Singleton.
  static std::shared_ptr<SDKFactory> Instance();
  static const std::shared_ptr<SDKFactory>& Singleton();

  // `strParam` is absent where the caller has no text to pass.
  void GetFunction(SDKTYPE sdktype, const std::optional<std::string>& strParam = std::nullopt);
  void Notice();

  // Calls the plugin's static method; a Java failure is reported through the
  // game logger and never reaches the caller.
  static void AndroidPlugin(const std::string& funcName,
                            const std::vector<platform::JavaValue>& obj = {});

 private:
  void GetGameType();
};
