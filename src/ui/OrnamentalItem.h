#pragma once

#include <string>

#include "core/SharedTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// One row of the decoration shop (streetlamp or bus): the kind's level, the
// price of its next level and the buy button, up to the top decoration level.
class OrnamentalItem : public platform::Behaviour {
 public:
  Ornamental OrnamentalType = Ornamental::none;
  platform::Ref<platform::Text> Lv;
  platform::Ref<platform::Text>
      LvPrice;  // its object carries the RefusedFlash played when unaffordable
  platform::Ref<platform::Button> LvButton;
  std::string NoColor;  // the buy button's material while the balance does not cover the price

  void Refresh();
  // The buy button.
  void OnClick();
  // Takes the price of the next level when the balance covers it; flashes the
  // price otherwise.
  bool IsDecreaseCoins();
  void UpLvVenues();

  // Also the row's first draw when it is created.
  void OnEnable() override;
  // Keeps the buy button grey while the balance does not cover the price.
  void Update() override;

 private:
  bool Sold() const {
    return OrnamentalType == Ornamental::streetlamp || OrnamentalType == Ornamental::bus;
  }
  int CurrentLevel() const;
  // The price of the level after `level`.
  float NextLevelPrice(int level) const;
};
