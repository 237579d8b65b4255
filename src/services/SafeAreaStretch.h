#pragma once

#include <optional>

#include "platform/Event.h"
#include "platform/scene/Behaviour.h"

// On a background inside the "SafeArea" of a notched phone: stretches it back
// out past the safe-area insets to the screen edges. Elsewhere it removes itself.
class SafeAreaStretch : public platform::Behaviour {
 public:
  void StretchArea();

  void Awake() override;
  void OnDestroy() override;

 private:
  void StopListening();

  std::optional<platform::Event<>::Token> listening_;
};
