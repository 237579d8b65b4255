#include "render/GameWindow.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/scene/Scene.h"
#include "render/FixedStep.h"
#include "render/FrameLoop.h"

namespace render {

namespace {

double Seconds(Uint64 counts) {
  return static_cast<double>(counts) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The window's GL context as a surface: frames go to its own framebuffer.
class WindowSurface : public GlSurface {
 public:
  explicit WindowSurface(SDL_Window* window) : window_(window) {}
  glm::ivec2 size() const override {
    glm::ivec2 pixels(0);
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    return pixels;
  }
  GLuint framebuffer() const override { return 0; }
  void Present() override { SDL_GL_SwapWindow(window_); }
  glm::ivec2 points() const override {
    glm::ivec2 points(0);
    SDL_GetWindowSize(window_, &points.x, &points.y);
    return points;
  }

 private:
  SDL_Window* window_;
};

void AskForCoreContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Multisampled, the renderer draws into a picture of its own; single-sampled
  // (a software rasteriser), straight into the window's, with its depth.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, 1);
}

}  // namespace

GameWindow::GameWindow(int width, int height) {
  // Without a display SDL falls back to drivers that show nothing; a window
  // nobody sees is only wanted when asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // A display that is named but cannot be reached is not the same as none at all.
    const char* display = std::getenv("DISPLAY");
    const std::string why =
        display && *display ? std::string("the display DISPLAY=") + display + " cannot be opened"
                            : "no display found";
    throw std::runtime_error("cannot open a window: " + why + " (SDL fell back to its \"" + driver +
                             "\" video driver)");
  }
  AskForCoreContext();
  for (const bool software : {false, true}) {
    // Without a GPU's driver, Mesa's software rasteriser draws.
    if (software) setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    window_ =
        SDL_CreateWindow("citysweep", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (context_) break;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (!context_) {
    throw std::runtime_error(
        std::string("cannot draw in the window: no OpenGL 3.3 core context (") + SDL_GetError() +
        ")");
  }
  SDL_GL_SetSwapInterval(1);  // vertical sync where the display has it
}

GameWindow::~GameWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

SDL_Point GameWindow::outputSize() const {
  SDL_Point size{0, 0};
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void GameWindow::Play(platform::Scene& scene, const WindowSession& session) {
  WindowSurface surface(window_);
  FrameLoop loop(scene, surface);
  loop.Watch(session.hook);
  loop.Replay(session.replay);
  FixedStep steps;
  const auto step = static_cast<float>(FixedStep::kStep);
  Uint64 last = SDL_GetPerformanceCounter();
  bool goOn = loop.Advance(step);
  if (goOn) loop.Redraw();
  while (goOn) {
    const Uint64 now = SDL_GetPerformanceCounter();
    int due = steps.StepsFor(Seconds(now - last));
    last = now;
    if (due == 0) {
      SDL_Delay(1);  // nothing new to show yet
      continue;
    }
    for (; due > 0 && goOn; --due) goOn = loop.Advance(step);
    if (goOn) loop.Redraw();  // vertical sync may wait here
  }
  scene.ApplicationQuit();
}

}  // namespace render
