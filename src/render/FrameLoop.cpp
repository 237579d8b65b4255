/*
 * Runs the game one frame at a time: inputs are delivered first, then the input's frame begins,
 * the scene steps, and the picture is drawn and presented. Window events and replayed inputs both
 * pass through Take, which shows them to the hook before the game gets them. frames_ rises only
 * after a step, so inputs taken before the first step carry frame 0 and Ran then gets 1.
 */
#include "render/FrameLoop.h"

#include "platform/device/Application.h"
#include "platform/device/Input.h"
#include "platform/device/ReplayFeed.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"

namespace render {

using platform::DeviceInput;

FrameLoop::FrameLoop(platform::Scene& scene, GlSurface& surface)
    : scene_(scene), surface_(surface), input_(scene) {
  if (const auto size = ChangedOutputSize()) platform::Screen::SetSize(size->x, size->y);
}

bool FrameLoop::RunFrame(float dt) {
  const bool goOn = Advance(dt);
  // A game that asked to quit still gets its last picture; a closed window gets none.
  if (!input_.closed()) Redraw();
  return goOn;
}

bool FrameLoop::Advance(float dt) {
  TakeEvents();
  if (replay_) TakeReplayed();
  if (input_.closed()) return false;
  platform::Input::BeginFrame();
  scene_.Step(dt);
  ++frames_;
  if (hook_) hook_->Ran(frames_);
  return !platform::Application::quitRequested();
}

void FrameLoop::Redraw() {
  markers_.Reach(frames_);
  picture_.Draw(scene_, surface_, replay_ ? &markers_ : nullptr);
  surface_.Present();
}

std::optional<glm::ivec2> FrameLoop::ChangedOutputSize() const {
  const glm::ivec2 size = surface_.size();
  // An empty surface counts as unchanged, so the Screen keeps its last size.
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  if (size.x == platform::Screen::width() && size.y == platform::Screen::height()) {
    return std::nullopt;
  }
  return size;
}

void FrameLoop::TakeEvents() {
  // SDL's mouse coordinates are in window points, which a high-density
  // display spreads over more than one pixel.
  glm::vec2 pixelsPerPoint(1.0f);
  if (const glm::ivec2 points = surface_.points(); points.x > 0 && points.y > 0) {
    // A window 540 points wide with a Screen of 1080 pixels gives 2, so a click at point 100 is
    // pixel 200. The factor is fixed before the loop, so a resize polled below counts from the
    // next call.
    pixelsPerPoint =
        glm::vec2(platform::Screen::width(), platform::Screen::height()) / glm::vec2(points);
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12) {
      if (hook_ && !event.key.repeat) hook_->KeepAsked(frames_);
      continue;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      // A replay keeps the sizes it recorded.
      if (const auto size = ChangedOutputSize(); size && !replay_) {
        Take({.kind = DeviceInput::Kind::Resize, .width = size->x, .height = size->y});
      }
      continue;
    }
    const auto input = sdl_.Translate(event, pixelsPerPoint);
    if (!input) continue;
    // Replaying, the window's own input only counts to close it.
    if (replay_ && input->kind != DeviceInput::Kind::Quit) continue;
    Take(*input);
  }
}

void FrameLoop::TakeReplayed() {
  for (const platform::RecordedInput& recorded : replay_->Due(frames_)) {
    if (recorded.input.kind == DeviceInput::Kind::Press) markers_.Add(frames_, recorded.input.at);
    Take(recorded.input);
  }
  // The closing comes after the last due inputs, since Take drops whatever follows it.
  if (replay_->Ended(frames_)) Take({.kind = DeviceInput::Kind::Quit});
}

void FrameLoop::Take(const DeviceInput& input) {
  // Nothing reaches the game once the window is closed.
  if (input_.closed()) return;
  if (hook_) hook_->Took(frames_, input);
  input_.Deliver(input);
}

}  // namespace render
