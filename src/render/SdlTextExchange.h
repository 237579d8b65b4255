#pragma once

#include "platform/device/TextExchange.h"

namespace render {

// The desktop's clipboard through SDL, while SDL's video is open.
class SdlTextExchange : public platform::TextExchange {
 public:
  void Copy(const std::string& text) override;
  std::optional<std::string> Paste() override;
};

}  // namespace render
