/*
 * Holds the one exchange in use, in memory at first; Use destroys the one before, so references
 * from InUse must not outlive it.
 */
#include "platform/device/TextExchange.h"

#include "platform/ClassWide.h"

namespace platform {

namespace {
ClassWideMade<std::unique_ptr<TextExchange>> current([] {
  return std::unique_ptr<TextExchange>(std::make_unique<MemoryTextExchange>());
});
}  // namespace

TextExchange& TextExchange::InUse() {
  return **current;
}

void TextExchange::Use(std::unique_ptr<TextExchange> exchange) {
  *current = std::move(exchange);
}

}  // namespace platform
