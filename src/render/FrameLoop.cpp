#include "render/FrameLoop.h"

#include "platform/device/Application.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"

namespace render {

FrameLoop::FrameLoop(platform::Scene& scene, GlSurface& surface)
    : scene_(scene), surface_(surface), router_(scene) {
  FollowOutputSize();
}

bool FrameLoop::RunFrame(float dt) {
  const bool goOn = Advance(dt);
  if (!closed_) Redraw();
  return goOn;
}

bool FrameLoop::Advance(float dt) {
  TakeEvents();
  if (closed_) return false;
  platform::Input::BeginFrame();
  scene_.Step(dt);
  return !platform::Application::quitRequested();
}

void FrameLoop::Redraw() {
  picture_.Draw(scene_, surface_);
  surface_.Present();
}

void FrameLoop::FollowOutputSize() {
  const glm::ivec2 size = surface_.size();
  if (size.x <= 0 || size.y <= 0) return;
  if (size.x != platform::Screen::width() || size.y != platform::Screen::height()) {
    platform::Screen::SetSize(size.x, size.y);
  }
}

void FrameLoop::TakeEvents() {
  // SDL's mouse coordinates are in window points, which a high-density
  // display spreads over more than one pixel.
  glm::vec2 pixelsPerPoint(1.0f);
  if (SDL_Window* window = surface_.window()) {
    int points = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(window, &points, &pointsHigh);
    if (points > 0 && pointsHigh > 0) {
      pixelsPerPoint = glm::vec2(platform::Screen::width(), platform::Screen::height()) /
                       glm::vec2(points, pointsHigh);
    }
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      closed_ = true;
      continue;
    }
    if (event.type == SDL_WINDOWEVENT) {
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          FollowOutputSize();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          paused_ = true;
          scene_.ApplicationPause(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          // Also sent when a maximised window returns to its size.
          if (paused_) scene_.ApplicationPause(false);
          paused_ = false;
          break;
        default:
          break;
      }
    }
    router_.Handle(event, pixelsPerPoint);
  }
}

}  // namespace render
