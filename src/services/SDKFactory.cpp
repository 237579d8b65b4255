/*
 * Translates a request kind into a static Java call chosen by method name. GetFunction picks the
 * name and the arguments, and AndroidPlugin makes the call and turns a Java exception into a log
 * line, so callers get no sign of success or failure.
 */
#include "services/SDKFactory.h"

#include <exception>

#include "core/Logger.h"
#include "platform/ClassWide.h"
#include "platform/outside/AndroidJava.h"

namespace {
platform::ClassWide<std::shared_ptr<SDKFactory>> singleton;

// A missing text reaches Java as null.
platform::JavaValue TextOrNull(const std::optional<std::string>& text) {
  if (text) return *text;
  return platform::JavaObject{};
}
}  // namespace

// Each call replaces the recorded bridge; an earlier one lives on only while a caller still holds
// its shared_ptr.
std::shared_ptr<SDKFactory> SDKFactory::Instance() {
  *singleton = std::make_shared<SDKFactory>();
  return *singleton;
}

// Creates nothing itself, so the pointer is empty until Instance has run.
const std::shared_ptr<SDKFactory>& SDKFactory::Singleton() {
  return *singleton;
}

void SDKFactory::GetFunction(SDKTYPE sdktype, const std::optional<std::string>& strParam) {
  switch (sdktype) {
    case SDKTYPE::GAMETYPE:
      GetGameType();
      break;
    case SDKTYPE::BILLING:
      // Billing without a text is dropped silently, whereas sharing goes ahead with a Java null.
      if (strParam) AndroidPlugin("Android_Billing", {*strParam});
      break;
    case SDKTYPE::POPAD:
      AndroidPlugin("Android_PopAD");
      break;
    case SDKTYPE::BANNERAD:
      AndroidPlugin("Android_BannerAD");
      break;
    case SDKTYPE::CLOSEBANNERAD:
      AndroidPlugin("Android_CloseBannerAD");
      break;
    case SDKTYPE::GETVIDEOAD:
      AndroidPlugin("Android_GetVideoAD");
      break;
    case SDKTYPE::PLAYVIDEOAD:
      AndroidPlugin("Android_PlayVideoAD");
      break;
    case SDKTYPE::EXITAPP:
      AndroidPlugin("Android_ExitApp");
      break;
    case SDKTYPE::SHARECIRCLE:
      AndroidPlugin("Android_ShareCircle", {TextOrNull(strParam)});
      break;
    // These kinds have no plugin call and are accepted without effect.
    case SDKTYPE::INITSDK:
    case SDKTYPE::RESTORE:
    case SDKTYPE::EVENT:
      break;
  }
}

void SDKFactory::Notice() {
  AndroidPlugin("Android_Notice");
}

void SDKFactory::AndroidPlugin(const std::string& funcName,
                               const std::vector<platform::JavaValue>& obj) {
  try {
    // Only JavaException is caught around this call; other exceptions pass on to the caller.
    platform::AndroidJava::Current().CallStatic(SDK_JAVA_CLASS, funcName, obj);
  } catch (const platform::JavaException& e) {
    Logger::LogError(std::string("Vessa Call Android: ") + e.what());
  }
}

void SDKFactory::GetGameType() {
  // The Java guard sits inside AndroidPlugin; this one takes whatever else fails.
  try {
    AndroidPlugin("Android_GetGameType");
  } catch (const std::exception& e) {
    Logger::LogError(std::string("Vessa Call WP8: ") + e.what());
  }
}
