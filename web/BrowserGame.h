#pragma once

#include <optional>
#include <vector>

#include <emscripten/html5.h>
#include <glm/vec2.hpp>

#include "FrameCosts.h"
#include "HtmlInput.h"
#include "platform/device/DeviceInput.h"
#include "render/CanvasSurface.h"
#include "render/FixedStep.h"
#include "render/InputDispatcher.h"
#include "render/SceneRenderer.h"

namespace platform {
class Scene;
}

namespace web {

// The game on the page's canvas: each animation frame of the browser pays
// out the fixed 1/60 s steps its time is worth (FixedStep), the page's
// input since the last one reaching the game first, and draws the scene
// once. The canvas follows the page's size and pixel ratio; a hidden tab
// pauses the game as minimising does (the browser stops its frames then);
// a lost WebGL context is made again when the browser gives it back.
class BrowserGame {
 public:
  static constexpr const char* kCanvas = "#canvas";

  // Throws when the page gives no WebGL 2 context.
  explicit BrowserGame(platform::Scene& scene);
  BrowserGame(const BrowserGame&) = delete;
  BrowserGame& operator=(const BrowserGame&) = delete;

  // Hands the loop to the browser; returns at once.
  void Start();

  // Holds the game still after this many steps, its last frame shown (as
  // the desktop's --frames before a screenshot).
  void HoldAfter(long steps) { holdAfter_ = steps; }
  long steps() const { return stepsRun_; }

  // The browser's back button: a press and a release of the back key.
  void Back();
  // Whether a frame was drawn since the context was last made.
  bool drawn() const { return drawn_; }
  const FrameCosts& costs() const { return costs_; }
  // The last frame as drawn (empty while the context is lost).
  render::Pixels Read() const;
  // Where the page's CSS pixels are in canvas pixels.
  glm::vec2 pixelsPerPoint() const { return pixelsPerPoint_; }

 private:
  static EM_BOOL OnFrame(double now, void* self);
  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
  static EM_BOOL OnContext(int type, const void* reserved, void* self);

  bool Frame(double now);
  void FollowPageSize();
  void MakeContextObjects();
  void End();

  platform::Scene& scene_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  std::optional<render::CanvasSurface> surface_;
  std::optional<render::SceneRenderer> picture_;
  render::InputDispatcher input_;
  HtmlInput html_;
  std::vector<platform::DeviceInput> pending_;
  render::FixedStep steps_;
  std::optional<double> last_;  // the last frame's time, ms
  glm::ivec2 pixels_{0};
  glm::ivec2 points_{0};
  glm::vec2 pixelsPerPoint_{1.0f};
  std::optional<long> holdAfter_;
  long stepsRun_ = 0;
  bool lost_ = false;
  bool drawn_ = false;
  bool ended_ = false;
  FrameCosts costs_;
};

}  // namespace web
