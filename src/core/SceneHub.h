#pragma once

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

// What the game asks of the hub on the scene's root: the user-interface root
// and coin templates the scene gives it, a switchable debug log and
// pass-through engine services for plain classes. The hub that starts every
// subsystem (Controller) sits above the game folders and is one of these.
class SceneHub : public platform::Behaviour {
 public:
  // The remembered hub, or the first one in the loaded scene.
  static SceneHub* Instances();

  platform::Ref<platform::GameObject> UIRoot;
  std::vector<platform::Template> CurrencyAnim;
  bool IsOpenTestLog = true;

  void Log(const std::string& info) const;
  platform::GameObject& OnInstantiateCall(const platform::Template& obj);
  void OnDestroyCall(platform::GameObject& obj);
  // The template stored under `path`; an empty one when there is none.
  platform::Template OnResourcesCall(const std::string& path);
};
