/*
 * Builds a UI scene the size of a test picture, draws it offscreen and helps judge the pixels. A
 * test adds elements or images under the root, calls Draw and looks up points with At; the free
 * functions compare a pixel with an expected colour or compute a blended one.
 */
#include "OffscreenScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>

#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace render_testing {

namespace {
// The screen takes the picture's size before anything is laid out on it.
platform::GameObject& UiRootOnPicture(platform::Scene& scene, int width, int height) {
  platform::Screen::SetSize(width, height);
  return scene.CreateObject("UI");
}
}  // namespace

OffscreenScene::OffscreenScene()
    : ui(UiRootOnPicture(*scene, kWidth, kHeight)), canvas(ui.AddComponent<platform::Canvas>()) {}

platform::GameObject& OffscreenScene::AddElement(platform::GameObject& parent,
                                                 const std::string& name, const ScreenBox& box) {
  platform::GameObject& element = scene->CreateObject(name, &parent);
  auto& rect = element.AddComponent<platform::RectTransform>();
  // With both anchors and the pivot at the lower left, the size delta is the full size and the
  // position is the offset from the parent's lower left corner.
  rect.setAnchorMin({0.0f, 0.0f});
  rect.setAnchorMax({0.0f, 0.0f});
  rect.setPivot({0.0f, 0.0f});
  rect.setSizeDelta({box.width, box.height});
  rect.setAnchoredPosition({box.x, box.y});
  return element;
}

platform::GameObject& OffscreenScene::AddImage(platform::GameObject& parent,
                                               const std::string& name, const ScreenBox& box,
                                               const platform::Color& color) {
  platform::GameObject& element = AddElement(parent, name, box);
  element.AddComponent<platform::Image>().color = color;
  return element;
}

render::Pixels OffscreenScene::Draw() {
  renderer.Draw(*scene, target);
  target.Present();
  return target.Read();
}

render::Rgba8 OffscreenScene::At(const render::Pixels& pixels, glm::vec2 screen) {
  // Screen y counts up from the bottom and picture rows down from the top: at height 100, y 0 is
  // row 99. Fractions are cut off.
  return pixels.At(static_cast<int>(screen.x), pixels.height - 1 - static_cast<int>(screen.y));
}

// The tolerance is inclusive and applies to each channel by itself. The differences are taken as
// ints, so they cannot wrap.
bool Near(render::Rgba8 pixel, render::Rgba8 expected, int tolerance) {
  return std::abs(pixel.r - expected.r) <= tolerance &&
         std::abs(pixel.g - expected.g) <= tolerance &&
         std::abs(pixel.b - expected.b) <= tolerance && std::abs(pixel.a - expected.a) <= tolerance;
}

bool Shows(render::Rgba8 pixel, render::Rgba8 pure) {
  const auto fits = [](Uint8 channel, Uint8 wanted) {
    // Meant for colours made of 0 and 255 only. Channel values from 71 to 149 fit neither, and
    // alpha is not looked at.
    return wanted == 255 ? channel >= 150 : channel <= 70;
  };
  return fits(pixel.r, pure.r) && fits(pixel.g, pure.g) && fits(pixel.b, pure.b);
}

// Mixes in linear light and encodes the result as sRGB. White at alpha 0.5 over black gives 188,
// where mixing the encoded values would give 128. The colour's own alpha is not read.
render::Rgba8 BlendedOver(const platform::Color& color, float alpha, render::Rgba8 under) {
  const auto linear = [](float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  const auto encoded = [](float c) {
    const float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    return static_cast<Uint8>(std::lround(std::clamp(s, 0.0f, 1.0f) * 255.0f));
  };
  const auto mix = [&](float top, Uint8 bottom) {
    return encoded(linear(top) * alpha + linear(bottom / 255.0f) * (1.0f - alpha));
  };
  return {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), 255};
}

}  // namespace render_testing

// GoogleTest finds this through the namespace of Rgba8. The casts make the channels print as
// numbers, not characters.
void render::PrintTo(const Rgba8& color, std::ostream* out) {
  *out << "{" << int(color.r) << ", " << int(color.g) << ", " << int(color.b) << ", "
       << int(color.a) << "}";
}
