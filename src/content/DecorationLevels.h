#pragma once

#include <vector>

#include "city/CityOrnamentsManager.h"
#include "platform/Event.h"
#include "platform/fx/Look.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace content {

// Beside the world's decoration set, which shows a kind once it reaches
// level 2: every level above that adds to the look, with no effect on what
// the set pays. Streetlamps grow more along the pavement and their lights
// brighter; buses drive on the back street.
class DecorationLevels : public platform::Behaviour {
 public:
  // Shown one more with each level past the first shown one, in this order.
  std::vector<platform::Ref<platform::GameObject>> extraLamps;
  std::vector<platform::Ref<platform::GameObject>> drivingBuses;
  // Every streetlamp's light, brighter with its level.
  std::vector<platform::Ref<platform::Look>> lights;
  std::vector<platform::Ref<platform::GameObject>> glows;

  void OnEnable() override;
  void OnDisable() override;

  // How many extras a kind at `level` shows, none below level 3, the most
  // from level 5 on.
  static int ExtrasAt(int level);

 private:
  void Show(Ornamental kind, int level);

  platform::Ref<CityOrnamentsManager> manager_;
  platform::Event<Ornamental>::Token levelUps_ = 0;
};

}  // namespace content
