#include "content/PlayerScene.h"

#include "content/GameScene.h"
#include "content/UiContent.h"
#include "hub/Controller.h"

namespace content {

platform::GameObject& BuildPlayerScene(platform::Scene& scene) {
  // One construction around both, so that the hub still wakes after the
  // interface has registered the main panel.
  platform::Scene::Construction building(scene);
  platform::GameObject& ui = BuildInterface(scene);
  platform::GameObject& root = BuildGameScene(scene);
  ConnectInterface(scene, *root.GetComponent<Controller>(), ui);
  return root;
}

}  // namespace content
