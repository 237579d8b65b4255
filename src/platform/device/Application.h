#pragma once

namespace platform {

// How the device reaches the internet.
enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

// The running application as the game sees it. Quit only asks: the app loop
// reads the request, runs the scene's quit hooks and ends.
class Application {
 public:
  static void Quit();
  static bool quitRequested();

  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);
};

}  // namespace platform
