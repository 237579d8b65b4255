#pragma once

#include <limits>
#include <string>

#include "core/SharedTypes.h"
#include "platform/fx/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One upgrade button of the main screen (tools, speed or garbage): shows the
// current world's level of its kind and the price of the next one, greys
// itself while the player cannot buy, and buys one level per tap. Every value
// is read afresh when shown; only the price label's text is kept, remade when
// the price it shows changes.
class ItemButton : public platform::Behaviour {
 public:
  ItemType itemType = ItemType::ToolsLevel;
  platform::Ref<platform::Text> LvText;
  platform::Ref<platform::Text> LvPrice;
  std::string NoColor;  // the material of the greyed look
  platform::Ref<platform::Image> NoColorBg;
  platform::Ref<platform::Animator> animator;

  void RefreshLevelUp(ItemType _itemType);
  // Shows and returns the price of the kind's next level ("Max" at the top).
  float RefreshPrice(ItemType _itemType);
  void Init();
  void OnClickButton();
  void LevelUpClick(ItemType _itemType);
  void RefreshStaticUI(ItemType _itemType);

  void Update() override;

 private:
  void ShowLevel(int level);
  // The price label, remade only when the price or the top level changes.
  void ShowPrice(float price, bool max);
  // Takes the price compared before the level rose; the label moves on to the next one.
  void Deduct(ItemType _itemType, float price);

  // The price label as last set, and what it was made from.
  struct ShownPrice {
    bool max = false;
    float price = std::numeric_limits<float>::quiet_NaN();  // none yet: matches nothing
    std::string text;
  };
  ShownPrice shownPrice_;
};
