/*
 * Turns the state of the simulated ad network into overlay draw records, and turns taps on them
 * into calls back to the network. The state is read anew from the network on each call and nothing
 * is kept here between frames. Drawing and tapping both take their rectangles from AdLayoutFor, so
 * a tap lands on what is seen as long as the `screen` given for drawing matches the size
 * platform::Screen reports. Layout is worked out in window points with y down, and OverlayWriter
 * flips it to y up as it writes records.
 */
#include "render/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "platform/device/Screen.h"
#include "platform/outside/SimulatedAdNetwork.h"
#include "render/SpriteRecords.h"

namespace render {

namespace {

using platform::Color;

constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 0.85f};
constexpr Color kPanel{0.93f, 0.93f, 0.95f, 1.0f};
constexpr Color kInk{0.1f, 0.1f, 0.15f, 1.0f};
constexpr Color kCloseFace{0.25f, 0.25f, 0.3f, 1.0f};
constexpr Color kBannerFace{0.2f, 0.2f, 0.25f, 1.0f};
constexpr Color kShadow{0.0f, 0.0f, 0.0f, 0.5f};
constexpr Color kVideoArt{0.95f, 0.55f, 0.15f, 1.0f};
constexpr Color kInterstitialArt{0.2f, 0.65f, 0.7f, 1.0f};
constexpr Color kPill{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kAction{0.2f, 0.5f, 0.95f, 1.0f};
constexpr float kPanelCorner = 16.0f;
// Font Awesome's play and star, the art of a video and of an interstitial.
constexpr const char* kPlayIcon = "\uf04b";
constexpr const char* kStarIcon = "\uf005";

// The right and bottom edges are outside, so two rectangles that touch never both hold a point,
// and one of zero size holds none.
bool Holds(const ScreenRect& area, WindowPoint point) {
  return point.x >= area.x && point.x < area.x + area.w && point.y >= area.y &&
         point.y < area.y + area.h;
}

WindowPoint Middle(const ScreenRect& area) {
  return {area.x + area.w * 0.5f, area.y + area.h * 0.5f};
}

// Worked out from the window's size at each call, so a resize needs no notice here.
AdLayout CurrentLayout() {
  return AdLayoutFor(platform::Screen::width(), platform::Screen::height());
}

// Rounds up, so 4.2 seconds left reads "5 s" and "0 s" appears only when the time has run out; a
// negative rest also reads "0 s".
std::string Countdown(const platform::AdShowing& ad) {
  const int seconds = std::max(static_cast<int>(std::ceil(ad.secondsLeft)), 0);
  const std::string left = std::to_string(seconds) + " s";
  return ad.kind == platform::AdKind::RewardedVideo ? "Reward in " + left : "Closes in " + left;
}

// Overlay records in screen pixels from the bottom-left, y up.
class OverlayWriter {
 public:
  // The records start from `base_`, which fixes their view and pass once. The overlay pass is
  // sorted by gathering order alone, so what is written later lies on top.
  OverlayWriter(DrawList& list, GlyphAtlas& atlas, std::uint16_t view, glm::vec2 screen)
      : list_(list), atlas_(atlas), screen_(screen) {
    base_.view = view;
    base_.pass = Pass::Overlay;
  }

  // `area` in window points, y down; a soft edge fades over `soft` points.
  void Rect(const ScreenRect& area, float radius, const Color& color, float soft = 0.0f) {
    DrawRecord record =
        RoundedRect(base_, glm::mat4(1.0f), Flip(Middle(area)), {area.w, area.h}, radius, color);
    // RoundedRect is given no softness, so it is set on the finished record before that goes into
    // the list.
    record.params.w = soft;
    list_.Add(record);
  }
  // A unit square stretched into a line: one axis is the whole way from `from` to `to`, the other
  // stands square to it with the length `width`. The two points must differ, as a zero vector
  // cannot be normalized.
  void Bar(WindowPoint from, WindowPoint to, float width, const Color& color) {
    const glm::vec2 a = Flip(from);
    const glm::vec2 b = Flip(to);
    const glm::vec2 along = b - a;
    const glm::vec2 side = glm::normalize(glm::vec2(-along.y, along.x)) * width;
    const glm::mat4 place =
        Placement(glm::vec3((a + b) * 0.5f, 0.0f), glm::vec3(along, 0.0f), glm::vec3(side, 0.0f));
    list_.Add(RoundedRect(base_, place, glm::vec2(0.0f), glm::vec2(1.0f), 0.0f, color));
  }
  void Text(const std::string& text, float pixels, WindowPoint center, const Color& color) {
    AddCenteredText(list_, atlas_, base_, text, pixels, glm::vec3(Flip(center), 0.0f),
                    glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), color, true);
  }

 private:
  // In a screen 600 high, y 0 becomes 600 and y 600 becomes 0. Rectangles pass their middle
  // through here, not a corner, so their sizes need no change.
  glm::vec2 Flip(WindowPoint point) const { return {point.x, screen_.y - point.y}; }

  DrawList& list_;
  GlyphAtlas& atlas_;
  glm::vec2 screen_;
  DrawRecord base_;
};

// A corner radius of half the side makes the square a disc. For a side of 40 the cross reaches 9
// each way from the middle, with strokes 3.6 thick; small buttons keep strokes of at least 2.
void DrawCloseButton(OverlayWriter& overlay, const ScreenRect& area) {
  const WindowPoint middle = Middle(area);
  const float half = area.w * 0.5f;
  overlay.Rect(area, half, kCloseFace);
  const float arm = half * 0.45f;
  const float width = std::max(half * 0.18f, 2.0f);
  overlay.Bar(middle - WindowPoint(arm), middle + WindowPoint(arm), width, platform::colors::white);
  overlay.Bar(middle + WindowPoint(-arm, arm), middle + WindowPoint(arm, -arm), width,
              platform::colors::white);
}

// An interstitial card: its art with the countdown on it, its title, a call
// to action, and the close button in the screen's corner.
void DrawAd(OverlayWriter& overlay, const AdLayout& layout, glm::vec2 screen,
            const platform::AdShowing& ad) {
  // Painted from back to front: each piece covers those before it, so the order of these calls
  // matters.
  overlay.Rect({0.0f, 0.0f, screen.x, screen.y}, 0.0f, kBackdrop);
  const ScreenRect& card = layout.panel;
  const float unit = card.w * 0.05f;
  // The shadow sticks out one unit at the sides but hangs lower than the card: with a unit of 20
  // it shows 4 above and 36 below.
  overlay.Rect({card.x - unit, card.y - unit * 0.2f, card.w + 2 * unit, card.h + 2 * unit},
               kPanelCorner + unit, kShadow, unit * 2.0f);
  overlay.Rect(card, kPanelCorner, kPanel);
  const bool video = ad.kind == platform::AdKind::RewardedVideo;
  overlay.Rect(layout.art, kPanelCorner * 0.75f, video ? kVideoArt : kInterstitialArt);
  overlay.Text(video ? kPlayIcon : kStarIcon, layout.icon.h, Middle(layout.icon),
               platform::colors::white);
  overlay.Rect(layout.pill, layout.pill.h * 0.5f, kPill);
  overlay.Text(Countdown(ad), layout.pill.h * 0.55f, Middle(layout.pill), platform::colors::white);
  overlay.Text(video ? "Rewarded video" : "Advertisement", layout.title.h, Middle(layout.title),
               kInk);
  overlay.Text("simulated ad network: tap the ad to click it", layout.note.h, Middle(layout.note),
               kInk);
  overlay.Rect(layout.action, layout.action.h * 0.5f, kAction);
  overlay.Text("Learn more", layout.action.h * 0.44f, Middle(layout.action),
               platform::colors::white);
  DrawCloseButton(overlay, layout.close);
}

void DrawBanner(OverlayWriter& overlay, const ScreenRect& strip) {
  overlay.Rect(strip, 0.0f, kBannerFace);
  overlay.Text("Ad banner", strip.h * 0.4f, Middle(strip), platform::colors::white);
}

}  // namespace

AdLayout AdLayoutFor(int width, int height) {
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  const float side = std::max(std::min(w, h) * 0.09f, 24.0f);
  const float bannerHeight = std::max(h * 0.06f, 32.0f);
  // The card keeps a phone ad's shape: half a tall window's height, most of a
  // short wide one's, never wider than it is high.
  const float cardHeight = h * (h >= w ? 0.5f : 0.8f);
  // A 400 x 800 window gives a card 336 x 400, held by the width; 1280 x 720 gives 576 x 576, held
  // by the card's height.
  const float cardWidth = std::min(w * 0.84f, cardHeight);
  const ScreenRect card{(w - cardWidth) * 0.5f, (h - cardHeight) * 0.5f, cardWidth, cardHeight};
  const float unit = card.w * 0.05f;
  const ScreenRect art{card.x + unit, card.y + unit, card.w - 2 * unit, card.h * 0.55f};
  const float iconSize = art.h * 0.35f;
  const float pillHeight = std::min(unit * 1.6f, art.h * 0.2f);
  const float line = card.h * 0.06f;
  // The texts hang from the art's lower edge, the action stands on the card's bottom margin. As
  // the card is never wider than high, a unit is at most 5% of its height: the note ends by 74% of
  // the height and the action starts no higher than 85%, so they cannot meet.
  const float below = art.y + art.h;
  const float actionHeight = line * 1.6f;
  return {.panel = card,
          .close = {w - side * 1.4f, side * 0.4f, side, side},
          .banner = {0.0f, h - bannerHeight, w, bannerHeight},
          .art = art,
          .icon = {art.x + (art.w - iconSize) * 0.5f, art.y + (art.h - iconSize) * 0.5f, iconSize,
                   iconSize},
          .pill = {art.x + unit * 0.5f, art.y + unit * 0.5f, art.w * 0.5f, pillHeight},
          .title = {card.x + unit, below + line * 0.6f, card.w - 2 * unit, line},
          .note = {card.x + unit, below + line * 1.85f, card.w - 2 * unit, line * 0.45f},
          .action = {card.x + card.w * 0.2f, card.y + card.h - unit - actionHeight, card.w * 0.6f,
                     actionHeight}};
}

void AddAdOverlay(DrawList& list, GlyphAtlas& atlas, std::uint16_t view, glm::vec2 screen) {
  platform::SimulatedAdNetwork& network = platform::SimulatedAdNetwork::Current();
  OverlayWriter overlay(list, atlas, view, screen);
  // Rounded rather than cut off, so a size a hair under a whole number does not lose a pixel.
  const AdLayout layout =
      AdLayoutFor(static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)));
  // The banner goes first, so that the backdrop of an ad dims it too.
  if (network.bannerVisible()) DrawBanner(overlay, layout.banner);
  if (const auto ad = network.showing()) DrawAd(overlay, layout, screen, *ad);
}

bool AdOverlayCovers(WindowPoint point) {
  platform::SimulatedAdNetwork& network = platform::SimulatedAdNetwork::Current();
  return network.showing() || (network.bannerVisible() && Holds(CurrentLayout().banner, point));
}

void TapAdOverlay(WindowPoint point) {
  platform::SimulatedAdNetwork& network = platform::SimulatedAdNetwork::Current();
  const AdLayout layout = CurrentLayout();
  // An ad takes the tap wherever it lands: on the backdrop nothing happens, and the banner beneath
  // is not clicked.
  if (network.showing()) {
    // Asked before the card because the two can overlap: at 1000 x 990 the card reaches to x 896
    // and starts at y 99, while the button starts at x 875 and ends at y 125.
    if (Holds(layout.close, point)) {
      network.CloseShowing();
    } else if (Holds(layout.panel, point)) {
      network.ClickShowing();
    }
    return;
  }
  if (network.bannerVisible() && Holds(layout.banner, point)) network.ClickBanner();
}

}  // namespace render
