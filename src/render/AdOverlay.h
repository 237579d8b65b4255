#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "render/DrawList.h"
#include "render/GlyphAtlas.h"

namespace render {

// A rectangle in window pixels from the top-left corner, y down.
struct ScreenRect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
};

// Where the simulated ad network's pieces sit in a window of this size.
// Window points, y down.
struct AdLayout {
  ScreenRect panel;   // the ad itself; a tap on it is a click on the ad
  ScreenRect close;   // the viewer's close button
  ScreenRect banner;  // the banner's strip along the bottom edge
  // The pieces of the ad's card: its art with the play (or star) icon in
  // the middle and the countdown pill in its corner, the two lines of text
  // under the art, and the call to action at the bottom.
  ScreenRect art;
  ScreenRect icon;
  ScreenRect pill;
  ScreenRect title;
  ScreenRect note;
  ScreenRect action;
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
