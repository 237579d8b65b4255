#include "content/GameScene.h"

#include "core/Controller.h"
#include "platform/scene/Scene.h"

namespace content {

platform::GameObject& BuildGameScene(platform::Scene& scene) {
  // Everything wakes when the construction closes, in the order it was made;
  // the root's Controller is added last so that the objects start-up relies
  // on have registered themselves before it runs.
  platform::Scene::Construction building(scene);
  platform::GameObject& root = scene.CreateObject("Controller");
  root.AddComponent<Controller>();
  return root;
}

}  // namespace content
