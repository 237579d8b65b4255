/*
 * Drives the full player scene through its interface: objects are found by path below the canvas,
 * tapped or read, and time is advanced in fixed steps. Build must come first, because it finds the
 * canvas that the path lookups dereference. Missing objects, buttons or texts throw with the path
 * in the message.
 */
#include "InterfaceScene.h"

#include "content/PlayerScene.h"
#include "content/UiContent.h"
#include "platform/device/Input.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "services/SafeAreaCanvas.h"

namespace content_testing {

InterfaceScene::InterfaceScene() {
  platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
}

void InterfaceScene::Build() {
  content::BuildPlayerScene(*scene);
  ui = scene->Find(content::kCanvasName);
  if (!ui) throw std::runtime_error(std::string("the scene has no ") + content::kCanvasName);
  // One frame runs so that components have started before a test looks at them.
  Run(1, kStep);
}

void InterfaceScene::Seconds(float seconds) {
  RunSeconds(seconds, kStep);
}

void InterfaceScene::LoadAds() {
  // The extra step carries the clock past the load time, so rounding in the summed steps cannot
  // leave it just short.
  Seconds(network.settings().loadSeconds + kStep);
}

void InterfaceScene::InputFrame() {
  // Queued input is taken in before the step, so the scene sees it in this same frame.
  platform::Input::BeginFrame();
  scene->Step(kStep);
}

void InterfaceScene::PressBack() {
  platform::Input::QueueKey(platform::KeyCode::Escape, true);
  InputFrame();
  platform::Input::QueueKey(platform::KeyCode::Escape, false);
  InputFrame();
}

platform::GameObject& InterfaceScene::At(const std::string& path) const {
  platform::GameObject* at = SafeAreaCanvas::FindOnCanvas(*ui, path);
  if (!at) throw std::runtime_error("no interface object \"" + path + "\"");
  return *at;
}

platform::Button& InterfaceScene::ButtonAt(const std::string& path) const {
  auto* button = At(path).GetComponent<platform::Button>();
  if (!button) throw std::runtime_error("\"" + path + "\" has no button");
  return *button;
}

// The reference points into the live component, so it follows later changes; copy it to compare
// before and after.
const std::string& InterfaceScene::TextAt(const std::string& path) const {
  auto* text = At(path).GetComponent<platform::Text>();
  if (!text) throw std::runtime_error("\"" + path + "\" has no text");
  return text->text;
}

int InterfaceScene::Events(const std::string& id) const {
  int count = 0;
  for (const auto& record : analytics.records()) {
    // Adds the condition as 0 or 1, so records of another kind with the same name are not counted.
    count += record.kind == platform::AnalyticsRecord::Kind::Simple && record.name == id;
  }
  return count;
}

}  // namespace content_testing
