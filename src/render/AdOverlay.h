#pragma once

#include <SDL.h>

#include <cstdint>

#include <glm/vec2.hpp>

#include "render/DrawList.h"
#include "render/GlyphAtlas.h"

namespace render {

// Where the simulated ad network's pieces sit in a window of this size.
// Window points, y down.
struct AdLayout {
  SDL_FRect panel;   // the ad itself; a tap on it is a click on the ad
  SDL_FRect close;   // the viewer's close button
  SDL_FRect banner;  // the banner's strip along the bottom edge
  // The pieces of the ad's card: its art with the play (or star) icon in
  // the middle and the countdown pill in its corner, the two lines of text
  // under the art, and the call to action at the bottom.
  SDL_FRect art;
  SDL_FRect icon;
  SDL_FRect pill;
  SDL_FRect title;
  SDL_FRect note;
  SDL_FRect action;
};
AdLayout AdLayoutFor(int width, int height);

// The ad on screen over the game (a backdrop, what is showing, the seconds
// left, the close button) and the banner while one shows, in `view` (screen
// pixels of a picture of size `screen`).
void AddAdOverlay(DrawList& list, GlyphAtlas& atlas, std::uint16_t view, glm::vec2 screen);

// Whether the overlay takes a pointer at this point: everywhere while an ad
// shows, the banner's strip while a banner shows.
bool AdOverlayCovers(WindowPoint point);

// A tap at this point on the overlay: the close button closes the ad (a
// video closed early earns nothing), the rest of an ad or the banner is a
// click on it.
void TapAdOverlay(WindowPoint point);

}  // namespace render
