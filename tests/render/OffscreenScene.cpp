#include "OffscreenScene.h"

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
  renderer.Draw(*scene);
  SDL_RenderPresent(&target.renderer());
  return target.Read();
}

SDL_Color OffscreenScene::At(const render::Pixels& pixels, glm::vec2 screen) {
  return pixels.At(static_cast<int>(screen.x), pixels.height - 1 - static_cast<int>(screen.y));
}

bool Near(SDL_Color pixel, SDL_Color expected, int tolerance) {
  return std::abs(pixel.r - expected.r) <= tolerance &&
         std::abs(pixel.g - expected.g) <= tolerance &&
         std::abs(pixel.b - expected.b) <= tolerance && std::abs(pixel.a - expected.a) <= tolerance;
}

}  // namespace render_testing

void PrintTo(const SDL_Color& color, std::ostream* out) {
  *out << "{" << int(color.r) << ", " << int(color.g) << ", " << int(color.b) << ", "
       << int(color.a) << "}";
}
