/*
 * Keeps the quit request and the reachability in one shared state behind static methods. Quit only
 * raises a flag, which nothing here lowers, and the reachability stays at local network until set.
 */
#include "platform/device/Application.h"

#include "platform/ClassWide.h"

namespace platform {

namespace {
struct ApplicationState {
  bool quitRequested = false;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};
ClassWide<ApplicationState> state;
}  // namespace

void Application::Quit() {
  state->quitRequested = true;
}
bool Application::quitRequested() {
  return state->quitRequested;
}

NetworkReachability Application::internetReachability() {
  return state->reachability;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
  state->reachability = reachability;
}

}  // namespace platform
