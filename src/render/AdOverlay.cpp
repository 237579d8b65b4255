#include "render/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/device/Screen.h"
#include "platform/outside/SimulatedAdNetwork.h"

namespace render {

namespace {

using platform::Color;

constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 0.85f};
constexpr Color kPanel{0.93f, 0.93f, 0.95f, 1.0f};
constexpr Color kInk{0.1f, 0.1f, 0.15f, 1.0f};
constexpr Color kCloseFace{0.25f, 0.25f, 0.3f, 1.0f};
constexpr Color kBannerFace{0.2f, 0.2f, 0.25f, 1.0f};

bool Holds(const SDL_FRect& area, WindowPoint point) {
  return point.x >= area.x && point.x < area.x + area.w && point.y >= area.y &&
         point.y < area.y + area.h;
}

WindowPoint Middle(const SDL_FRect& area) {
  return {area.x + area.w * 0.5f, area.y + area.h * 0.5f};
}

AdLayout CurrentLayout() {
  return AdLayoutFor(platform::Screen::width(), platform::Screen::height());
}

std::string Countdown(const platform::AdShowing& ad) {
  const int seconds = std::max(static_cast<int>(std::ceil(ad.secondsLeft)), 0);
  const std::string left = std::to_string(seconds) + " s";
  return ad.kind == platform::AdKind::RewardedVideo ? "Reward in " + left : "Closes in " + left;
}

void DrawCloseButton(Painter& painter, const SDL_FRect& area) {
  const WindowPoint middle = Middle(area);
  const float half = area.w * 0.5f;
  painter.Disc(middle, half, kCloseFace);
  const float arm = half * 0.45f;
  const float width = std::max(half * 0.18f, 2.0f);
  painter.Band(middle - WindowPoint(arm), middle + WindowPoint(arm), width, width,
               platform::colors::white);
  painter.Band(middle + WindowPoint(-arm, arm), middle + WindowPoint(arm, -arm), width, width,
               platform::colors::white);
}

void DrawAd(Painter& painter, TextCache& texts, const platform::AdShowing& ad) {
  const AdLayout layout = CurrentLayout();
  const float width = static_cast<float>(platform::Screen::width());
  const float height = static_cast<float>(platform::Screen::height());
  painter.Rectangle({0.0f, 0.0f, width, height}, kBackdrop);
  painter.Rectangle(layout.panel, kPanel);
  const bool video = ad.kind == platform::AdKind::RewardedVideo;
  const WindowPoint middle = Middle(layout.panel);
  const float line = layout.panel.h * 0.08f;
  const auto write = [&](const std::string& text, float pixels, float offset) {
    if (const TextImage* image =
            texts.Get(text, ToSdl(kInk), static_cast<int>(std::lround(pixels)))) {
      painter.Texture(*image->texture,
                      {std::round(middle.x - image->width * 0.5f),
                       std::round(middle.y + offset - image->height * 0.5f),
                       static_cast<float>(image->width), static_cast<float>(image->height)});
    }
  };
  write(video ? "Rewarded video" : "Advertisement", line, -line * 2.0f);
  write(Countdown(ad), line * 0.8f, 0.0f);
  write("simulated ad network: tap the ad to click it", line * 0.45f, line * 2.0f);
  DrawCloseButton(painter, layout.close);
}

void DrawBanner(Painter& painter, TextCache& texts) {
  const SDL_FRect strip = CurrentLayout().banner;
  painter.Rectangle(strip, kBannerFace);
  if (const TextImage* image = texts.Get("Ad banner", ToSdl(platform::colors::white),
                                         static_cast<int>(strip.h * 0.4f))) {
    const WindowPoint middle = Middle(strip);
    painter.Texture(
        *image->texture,
        {std::round(middle.x - image->width * 0.5f), std::round(middle.y - image->height * 0.5f),
         static_cast<float>(image->width), static_cast<float>(image->height)});
  }
}

}  // namespace

AdLayout AdLayoutFor(int width, int height) {
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  const float side = std::max(std::min(w, h) * 0.09f, 24.0f);
  const float bannerHeight = std::max(h * 0.06f, 32.0f);
  return {.panel = {w * 0.08f, h * 0.25f, w * 0.84f, h * 0.5f},
          .close = {w - side * 1.4f, side * 0.4f, side, side},
          .banner = {0.0f, h - bannerHeight, w, bannerHeight}};
}

void DrawAdOverlay(Painter& painter, TextCache& texts) {
  platform::SimulatedAdNetwork& network = platform::SimulatedAdNetwork::Current();
  if (network.bannerVisible()) DrawBanner(painter, texts);
  if (const auto ad = network.showing()) DrawAd(painter, texts, *ad);
}

bool AdOverlayCovers(WindowPoint point) {
  platform::SimulatedAdNetwork& network = platform::SimulatedAdNetwork::Current();
  return network.showing() || (network.bannerVisible() && Holds(CurrentLayout().banner, point));
}

void TapAdOverlay(WindowPoint point) {
  platform::SimulatedAdNetwork& network = platform::SimulatedAdNetwork::Current();
  const AdLayout layout = CurrentLayout();
  if (network.showing()) {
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
