/*
 * Passes text to and from SDL's clipboard, logging a failed copy and returning none when nothing
 * can be pasted.
 */
#include "render/SdlTextExchange.h"

#include <SDL.h>

#include "platform/device/Log.h"

namespace render {

void SdlTextExchange::Copy(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    platform::Log::Error(std::string("The clipboard takes no text: ") + SDL_GetError());
  }
}

std::optional<std::string> SdlTextExchange::Paste() {
  if (!SDL_HasClipboardText()) return std::nullopt;
  char* text = SDL_GetClipboardText();
  if (!text) return std::nullopt;
  std::string pasted(text);
  // SDL allocated this text, so SDL must free it.
  SDL_free(text);
  return pasted;
}

}  // namespace render
