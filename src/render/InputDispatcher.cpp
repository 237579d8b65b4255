/*
 * Sorts each device input by kind: quit, pause, resume and resize are handled here, the rest goes
 * to the router.
 */
#include "render/InputDispatcher.h"

#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"

namespace render {

void InputDispatcher::Deliver(const platform::DeviceInput& input) {
  using Kind = platform::DeviceInput::Kind;
  switch (input.kind) {
    case Kind::Quit:
      closed_ = true;
      return;
    case Kind::Pause:
      paused_ = true;
      scene_.ApplicationPause(true);
      return;
    case Kind::Resume:
      // A resume with no pause before it is not passed on, so the scene hears no unmatched one.
      if (paused_) scene_.ApplicationPause(false);
      paused_ = false;
      return;
    case Kind::Resize:
      platform::Screen::SetSize(input.width, input.height);
      return;
    default:
      router_.Apply(input);
      return;
  }
}

}  // namespace render
