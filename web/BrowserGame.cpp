/*
 * Runs the game from browser callbacks. The constructor makes the WebGL context and the surface;
 * Start then registers the callbacks with this object as their user data, so it must stay alive
 * and in place while they can fire. Mouse, touch and key events wait in pending_ until Frame hands
 * them over ahead of a step, while resizes and visibility changes are delivered at once. Frame
 * runs the steps due and then draws once. While the context is lost the steps go on without
 * drawing.
 */
#include "BrowserGame.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <emscripten/em_asm.h>

#include "platform/device/Application.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"

namespace web {

namespace {

using platform::DeviceInput;

// The scene advances by the same length that FixedStep counts in, so game time and paid time
// agree.
constexpr float kStep = static_cast<float>(render::FixedStep::kStep);

}  // namespace

BrowserGame::BrowserGame(platform::Scene& scene) : scene_(scene), input_(scene) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  // The renderer keeps its own depth and multisampled picture.
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  context_ = emscripten_webgl_create_context(kCanvas, &attributes);
  // A valid handle is positive; zero or a negative result means failure.
  if (context_ <= 0) throw std::runtime_error("this browser gives the page no WebGL 2 context");
  emscripten_webgl_make_context_current(context_);
  // Has to come before MakeContextObjects, which makes the surface from pixels_ and points_; both
  // are zero until the page has been measured.
  FollowPageSize();
  MakeContextObjects();
}

void BrowserGame::Start() {
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, OnMouse);
  emscripten_set_mouseleave_callback(kCanvas, this, EM_TRUE, OnMouse);
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnKey);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
  emscripten_set_webglcontextlost_callback(kCanvas, this, EM_TRUE, OnContext);
  emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_TRUE, OnContext);
  // The browser repeats OnFrame until it returns EM_FALSE, which happens once the game has ended.
  emscripten_request_animation_frame_loop(OnFrame, this);
}

void BrowserGame::Back() {
  pending_.push_back({.kind = DeviceInput::Kind::Back, .down = true});
  pending_.push_back({.kind = DeviceInput::Kind::Back, .down = false});
}

render::Pixels BrowserGame::Read() const {
  if (lost_ || !surface_) return {};
  return surface_->Read();
}

void BrowserGame::MakeContextObjects() {
  surface_.emplace(pixels_, points_);
  // The renderer reads the models the scene asks for, so it is made at the
  // first frame drawn, once the scene is built.
  picture_.reset();
  drawn_ = false;
}

void BrowserGame::FollowPageSize() {
  double wide = 0;
  double high = 0;
  emscripten_get_element_css_size(kCanvas, &wide, &high);
  // A canvas without a layout size keeps its last measurements, which also avoids dividing by zero
  // below.
  if (wide < 1 || high < 1) return;
  const double ratio = emscripten_get_device_pixel_ratio();
  const glm::ivec2 points(static_cast<int>(std::lround(wide)), static_cast<int>(std::lround(high)));
  const glm::ivec2 pixels(static_cast<int>(std::lround(wide * ratio)),
                          static_cast<int>(std::lround(high * ratio)));
  // Taken from the rounded pixel size, not from ratio, so pointer positions match the real canvas.
  // A width of 100.4 at ratio 1.5 gives 151 pixels and a factor of about 1.504.
  pixelsPerPoint_ = glm::vec2(pixels) / glm::vec2(wide, high);
  points_ = points;
  // Setting a canvas's size clears it, even to the same value, so this runs only on a change.
  if (pixels == pixels_) return;
  pixels_ = pixels;
  emscripten_set_canvas_element_size(kCanvas, pixels.x, pixels.y);
  input_.Deliver({.kind = DeviceInput::Kind::Resize, .width = pixels.x, .height = pixels.y});
  if (surface_) surface_->Fit(pixels_, points_);
}

bool BrowserGame::Frame(double now) {
  if (ended_) return false;
  FollowPageSize();
  // The first frame, and the first after a hidden spell, pays one step.
  const double seconds = last_ ? (now - *last_) / 1000.0 : render::FixedStep::kStep;
  last_ = now;
  int due = steps_.StepsFor(seconds);
  // Cuts the last batch to the limit: with a hold at 100, 98 steps run and 3 due, only 2 run.
  // After that nothing is due and the last picture stays.
  if (holdAfter_) due = static_cast<int>(std::min<long>(due, *holdAfter_ - stepsRun_));
  // With no step to run, nothing is redrawn and queued input waits for a later frame.
  if (due <= 0) return true;
  const double start = emscripten_get_now();
  const int stepping = due;
  for (; due > 0; --due) {
    // The whole queue goes ahead of the first step. If three steps are due, the second and third
    // find it empty, so no press is delivered twice.
    for (const DeviceInput& input : pending_) input_.Deliver(input);
    pending_.clear();
    platform::Input::BeginFrame();
    scene_.Step(kStep);
    ++stepsRun_;
    // Checked after each step, so neither another step nor a drawing follows a quit request.
    if (platform::Application::quitRequested()) {
      End();
      return false;
    }
  }
  // There is no surface to draw on while the context is lost, and such a frame adds nothing to the
  // costs.
  if (lost_) return true;
  const double stepped = emscripten_get_now();
  if (!picture_) picture_.emplace();
  picture_->Draw(scene_, *surface_);
  surface_->Present();
  // The step cost is a mean: 3 steps taking 6 ms together count as 2 ms.
  costs_.Add((stepped - start) / stepping, emscripten_get_now() - stepped);
  drawn_ = true;
  return true;
}

void BrowserGame::End() {
  // Set first: from here on Frame stops the loop, and OnVisibility delivers no pause or resume
  // after the quit.
  ended_ = true;
  scene_.ApplicationQuit();
  // The page cannot close itself; it says the game has ended.
  EM_ASM(document.body.classList.add("ended"));
}

EM_BOOL BrowserGame::OnFrame(double now, void* self) {
  return static_cast<BrowserGame*>(self)->Frame(now) ? EM_TRUE : EM_FALSE;
}

EM_BOOL BrowserGame::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  auto& game = *static_cast<BrowserGame*>(self);
  // A release outside the canvas still ends a press made on it.
  EmscriptenMouseEvent local = *event;
  if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
    const double left = EM_ASM_DOUBLE(
        return document.querySelector(UTF8ToString($0)).getBoundingClientRect().left, kCanvas);
    const double top = EM_ASM_DOUBLE(
        return document.querySelector(UTF8ToString($0)).getBoundingClientRect().top, kCanvas);
    // The release is heard on the document, so its position is made relative to the canvas:
    // clientX 250 with the canvas's left edge at 100 gives 150.
    local.targetX = static_cast<long>(event->clientX - left);
    local.targetY = static_cast<long>(event->clientY - top);
  }
  if (const auto input = game.html_.Mouse(type, local, game.pixelsPerPoint_)) {
    game.pending_.push_back(*input);
  }
  // Only a press on the canvas is consumed; moves, leaves and releases keep their default handling
  // in the page.
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

EM_BOOL BrowserGame::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
  auto& game = *static_cast<BrowserGame*>(self);
  for (const DeviceInput& input : game.html_.Touch(type, *event, game.pixelsPerPoint_)) {
    game.pending_.push_back(input);
  }
  // Taken here: no scrolling, zooming or mouse made up from the fingers.
  return EM_TRUE;
}

EM_BOOL BrowserGame::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
  const auto input = HtmlInput::Key(type, *event);
  // Keys the game doesn't use are left to the browser.
  if (!input) return EM_FALSE;
  static_cast<BrowserGame*>(self)->pending_.push_back(*input);
  return EM_TRUE;
}

EM_BOOL BrowserGame::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
  auto& game = *static_cast<BrowserGame*>(self);
  if (game.ended_) return EM_FALSE;
  // At once: the browser runs no frames while the tab is hidden.
  game.input_.Deliver(
      {.kind = event->hidden ? DeviceInput::Kind::Pause : DeviceInput::Kind::Resume});
  // Forgets the time of the last frame, so a long spell in a hidden tab isn't paid out as steps.
  game.last_.reset();
  return EM_FALSE;
}

EM_BOOL BrowserGame::OnContext(int type, const void*, void* self) {
  auto& game = *static_cast<BrowserGame*>(self);
  if (type == EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST) {
    // Its objects are gone with it; deleting their names does nothing now.
    game.lost_ = true;
    game.drawn_ = false;
    game.picture_.reset();
    game.surface_.reset();
    return EM_TRUE;  // asks the browser to give it back
  }
  // The context must be current before the surface is made, and lost_ is cleared last, once there
  // is a surface for Frame and Read to use.
  emscripten_webgl_make_context_current(game.context_);
  game.MakeContextObjects();
  game.lost_ = false;
  return EM_TRUE;
}

}  // namespace web
