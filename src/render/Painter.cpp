/*
 * Cuts flat shapes into pixel runs clipped to the output and gathers them in runs_ until something
 * forces them out. All gathered runs share color_, so a new colour, a texture or Clear calls Flush
 * first, which keeps the drawing order. Flush picks one of three ways: copying from a cover
 * texture for large see-through runs, writing opaque ones straight into the surface, or SDL's
 * rectangle fill. Neither BeginFrame nor the destructor flushes, so the caller must do so before
 * the picture is shown or read.
 */
#include "render/Painter.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace render {

namespace {

// Rounds to the nearest step, so 0.5 becomes 128, not 127.
Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

bool SameColor(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// See-through areas at least this large are copied from a plain texture.
constexpr int kLargeArea = 256 * 256;
// Plain textures kept at once: a popup's backdrop, a fading screen, a few more.
constexpr std::size_t kCovers = 4;

// The first pixel whose centre lies at or past `edge`.
int FirstCentreFrom(float edge) {
  // Pixel n has its centre at n + 0.5, so an edge at 2.5 gives pixel 2 and one at 2.6 gives pixel
  // 3. Using this for both ends of a span makes it half-open: shapes sharing an edge neither
  // overlap nor leave a gap.
  return static_cast<int>(std::ceil(edge - 0.5f));
}

}  // namespace

SDL_Color ToSdl(const platform::Color& color) {
  return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

// Direct writing needs 4-byte pixels, because FillDirectly stores whole Uint32 values, and a
// surface that can be written without locking. Otherwise direct_ stays null and SDL does all the
// filling.
Painter::Painter(SDL_Renderer& renderer, SDL_Surface* softwareTarget)
    : renderer_(renderer),
      direct_(softwareTarget && softwareTarget->format->BytesPerPixel == 4 &&
                      !SDL_MUSTLOCK(softwareTarget)
                  ? softwareTarget
                  : nullptr) {
  BeginFrame();
}

Painter::~Painter() {
  // The covers belong to the renderer, so it must still exist when the painter goes.
  DropCovers();
}

void Painter::BeginFrame() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  // Covers have the size of the output, so a new size makes them useless.
  if (width != width_ || height != height_) DropCovers();
  width_ = width;
  height_ = height;
}

void Painter::Clear(SDL_Color color) {
  // Runs gathered earlier must go out in their own colour before color_ is replaced below.
  Flush();
  if (direct_) {
    color_ = color;
    runs_.push_back({0, 0, width_, height_});
    FillDirectly();
    return;
  }
  SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(&renderer_);
}

bool Painter::OnScreen(WindowPoint low, WindowPoint high) const {
  // Only a cheap early test: a box just touching the border passes, and clipping the runs settles
  // the rest.
  return high.x >= 0.0f && high.y >= 0.0f && low.x <= static_cast<float>(width_) &&
         low.y <= static_cast<float>(height_);
}

// Compares after rounding to 8 bits, so colours that differ by less than a step share one batch.
// An alpha of 0.001 rounds to 0 and is refused, leaving the current batch untouched.
bool Painter::Use(const platform::Color& color) {
  const SDL_Color wanted = ToSdl(color);
  if (wanted.a == 0) return false;
  if (!SameColor(wanted, color_)) {
    Flush();
    color_ = wanted;
  }
  return true;
}

// The pixels of row `y` whose centres lie in [left, right).
void Painter::Run(int y, float left, float right) {
  if (y < 0 || y >= height_) return;
  const int from = std::max(FirstCentreFrom(left), 0);
  const int to = std::min(FirstCentreFrom(right), width_);
  if (to <= from) return;
  // A run right below one of the same extent (a rectangle's next row) grows it instead.
  if (!runs_.empty()) {
    SDL_Rect& last = runs_.back();
    // For example, {3, 5, 5, 1} followed by the same extent on row 6 becomes {3, 5, 5, 2}.
    if (last.x == from && last.w == to - from && last.y + last.h == y) {
      ++last.h;
      return;
    }
  }
  runs_.push_back({from, y, to - from, 1});
}

// Finds, for each row, the leftmost and rightmost points where the edges cross the line through
// the pixel centres, and fills between them. That is why the polygon must be convex: a notch would
// be filled over.
void Painter::Polygon(std::span<const WindowPoint> corners, const platform::Color& color) {
  if (corners.size() < 3) return;
  WindowPoint low = corners[0];
  WindowPoint high = corners[0];
  for (const WindowPoint& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  // Use comes last, so a shape outside the output does not flush the batch by changing its colour.
  if (!OnScreen(low, high) || !Use(color)) return;
  const float top = low.y;
  const float bottom = high.y;
  const int firstRow = std::max(FirstCentreFrom(top), 0);
  const int endRow = std::min(FirstCentreFrom(bottom), height_);
  for (int y = firstRow; y < endRow; ++y) {
    const float centre = static_cast<float>(y) + 0.5f;
    float left = 1e30f;
    float right = -1e30f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const WindowPoint& a = corners[i];
      const WindowPoint& b = corners[(i + 1) % corners.size()];
      // Counting a corner on the centre line as above it makes two edges meeting there count
      // consistently. It also skips level edges, so the division below never has a zero divisor.
      if ((a.y <= centre) == (b.y <= centre)) continue;  // the edge does not cross this row
      // An edge from (0, 0) to (10, 4) crosses row 1, centre 1.5, at x = 3.75.
      const float x = a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (right > left) Run(y, left, right);
  }
}

void Painter::Triangle(WindowPoint a, WindowPoint b, WindowPoint c, const platform::Color& color) {
  const std::array<WindowPoint, 3> corners{a, b, c};
  Polygon(corners, color);
}

void Painter::Rectangle(const SDL_FRect& area, const platform::Color& color) {
  if (!Use(color)) return;
  const int firstRow = std::max(FirstCentreFrom(area.y), 0);
  const int endRow = std::min(FirstCentreFrom(area.y + area.h), height_);
  const int from = std::max(FirstCentreFrom(area.x), 0);
  const int to = std::min(FirstCentreFrom(area.x + area.w), width_);
  // The whole block goes in as one run. An x of 1.2 and a width of 3 cover pixels 1 to 3.
  if (endRow > firstRow && to > from)
    runs_.push_back({from, firstRow, to - from, endRow - firstRow});
}

void Painter::Disc(WindowPoint center, float radius, const platform::Color& color) {
  if (!(radius > 0.0f) || !OnScreen(center - radius, center + radius) || !Use(color)) return;
  const int firstRow = std::max(FirstCentreFrom(center.y - radius), 0);
  const int endRow = std::min(FirstCentreFrom(center.y + radius), height_);
  for (int y = firstRow; y < endRow; ++y) {
    const float dy = static_cast<float>(y) + 0.5f - center.y;
    // Half the chord at this height: radius 5 and dy 3 give 4. The max keeps rounding at the rim
    // from producing the root of a negative number.
    const float half = std::sqrt(std::max(radius * radius - dy * dy, 0.0f));
    Run(y, center.x - half, center.x + half);
  }
}

void Painter::Band(WindowPoint from, WindowPoint to, float fromWidth, float toWidth,
                   const platform::Color& color) {
  const WindowPoint along = to - from;
  const float length = glm::length(along);
  // Without a length there is no direction to set the width across.
  if (!(length > 0.0f)) return;
  const WindowPoint across = WindowPoint(-along.y, along.x) / length;
  // The corners go round the edge as Polygon needs. From (0, 0) to (10, 0) with both widths 4 they
  // are (0, 2), (10, 2), (10, -2) and (0, -2).
  const std::array<WindowPoint, 4> corners{
      from + across * (fromWidth * 0.5f), to + across * (toWidth * 0.5f),
      to - across * (toWidth * 0.5f), from - across * (fromWidth * 0.5f)};
  Polygon(corners, color);
}

void Painter::Outline(std::span<const WindowPoint> corners, float width,
                      const platform::Color& color) {
  // Each edge is a band centred on it; the modulo joins the last corner to the first.
  for (std::size_t i = 0; i < corners.size(); ++i) {
    Band(corners[i], corners[(i + 1) % corners.size()], width, width, color);
  }
}

void Painter::Texture(SDL_Texture& texture, const SDL_FRect& area, float alpha) {
  const Uint8 mod = Channel(alpha);
  if (mod == 0) return;
  // Shapes given earlier must lie beneath the texture.
  Flush();
  SDL_SetTextureAlphaMod(&texture, mod);
  SDL_RenderCopyF(&renderer_, &texture, nullptr, &area);
}

void Painter::Flush() {
  if (runs_.empty()) return;
  const bool blended = color_.a < 255;
  if (blended) {
    // A popup's backdrop, say: copied from a plain texture.
    const auto large = std::partition(
        runs_.begin(), runs_.end(), [](const SDL_Rect& run) { return run.w * run.h < kLargeArea; });
    // Runs from `large` on cover at least 65536 pixels. They share one colour with the others, so
    // the reordering does not matter.
    if (large != runs_.end()) {
      // If no cover can be made, the large runs stay in the list and are filled like the rest.
      if (SDL_Texture* cover = CoverOf(color_)) {
        for (auto run = large; run != runs_.end(); ++run) {
          // Cover and output have the same size, so one rectangle serves as source and target and
          // nothing is scaled.
          SDL_RenderCopy(&renderer_, cover, &*run, &*run);
        }
        runs_.erase(large, runs_.end());
      }
    }
  }
  if (!blended && direct_) {
    FillDirectly();
  } else if (!runs_.empty()) {
    // Opaque runs skip the per-pixel blend.
    SDL_SetRenderDrawBlendMode(&renderer_, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, color_.r, color_.g, color_.b, color_.a);
    SDL_RenderFillRects(&renderer_, runs_.data(), static_cast<int>(runs_.size()));
  }
  runs_.clear();
}

// Overwrites without blending, and without bounds checks: the runs must already be clipped to the
// surface.
void Painter::FillDirectly() {
  // What the renderer still has queued goes first.
  SDL_RenderFlush(&renderer_);
  const Uint32 pixel = SDL_MapRGBA(direct_->format, color_.r, color_.g, color_.b, color_.a);
  auto* pixels = static_cast<Uint8*>(direct_->pixels);
  for (const SDL_Rect& run : runs_) {
    for (int y = run.y; y < run.y + run.h; ++y) {
      // The pitch counts bytes and may exceed the width times 4, so the row is found in bytes
      // before the cast to pixels.
      std::fill_n(
          reinterpret_cast<Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * direct_->pitch) +
              run.x,
          run.w, pixel);
    }
  }
  runs_.clear();
}

// Alpha is left out of the match because the texture holds only red, green and blue; a fading
// colour thus reuses one cover with a new alpha each time.
SDL_Texture* Painter::CoverOf(SDL_Color color) {
  const auto found = std::find_if(covers_.begin(), covers_.end(), [color](const Cover& cover) {
    return cover.color.r == color.r && cover.color.g == color.g && cover.color.b == color.b;
  });
  if (found != covers_.end()) {
    // Moves the match to the front and keeps the others in order: A B C D becomes C A B D when C
    // is used. The last is therefore the least recently used, and is the one dropped when the list
    // is full.
    std::rotate(covers_.begin(), found, found + 1);
  } else {
    SDL_Texture* texture = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_XRGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!texture) return nullptr;
    const Uint32 pixel = (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
    const std::vector<Uint32> pixels(static_cast<std::size_t>(width_) * height_, pixel);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width_ * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (covers_.size() == kCovers) {
      SDL_DestroyTexture(covers_.back().texture);
      covers_.pop_back();
    }
    covers_.insert(covers_.begin(), Cover{color, texture});
  }
  SDL_SetTextureAlphaMod(covers_.front().texture, color.a);
  return covers_.front().texture;
}

void Painter::DropCovers() {
  for (const Cover& cover : covers_) SDL_DestroyTexture(cover.texture);
  covers_.clear();
}

}  // namespace render
