#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/scene/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Builders of user-interface elements on the 1080 x 1920 reference canvas.
namespace content {

inline constexpr glm::vec2 kReferenceCanvas{1080.0f, 1920.0f};

// Font Awesome 4.7 icons (code points of its private-use area, as UTF-8).
namespace icons {
inline constexpr const char* kWrench = "\uf0ad";
inline constexpr const char* kTachometer = "\uf0e4";
inline constexpr const char* kTrash = "\uf1f8";
inline constexpr const char* kGlobe = "\uf0ac";
inline constexpr const char* kCog = "\uf013";
inline constexpr const char* kBolt = "\uf0e7";
inline constexpr const char* kPlay = "\uf04b";
inline constexpr const char* kTree = "\uf1bb";
inline constexpr const char* kArrowUp = "\uf062";
inline constexpr const char* kClose = "\uf00d";
inline constexpr const char* kCheck = "\uf00c";
inline constexpr const char* kLock = "\uf023";
inline constexpr const char* kVolume = "\uf028";
inline constexpr const char* kMobile = "\uf10b";
inline constexpr const char* kSignOut = "\uf08b";
inline constexpr const char* kGift = "\uf06b";
inline constexpr const char* kUsd = "\uf155";
inline constexpr const char* kBus = "\uf207";
inline constexpr const char* kLightbulb = "\uf0eb";
inline constexpr const char* kRocket = "\uf135";
inline constexpr const char* kClock = "\uf017";
inline constexpr const char* kMapMarker = "\uf041";
inline constexpr const char* kVolumeOff = "\uf026";
inline constexpr const char* kCopy = "\uf0c5";
inline constexpr const char* kDownload = "\uf019";
inline constexpr const char* kUpload = "\uf093";
inline constexpr const char* kPaste = "\uf0ea";
inline constexpr const char* kUndo = "\uf0e2";
inline constexpr const char* kFile = "\uf15b";
}  // namespace icons

// How far the soft shadow under a button or a window spreads.
inline constexpr float kButtonShadow = 18.0f;
inline constexpr float kWindowShadow = 48.0f;

// Where an element sits: its centre's offset from an anchor point of the
// parent's rectangle (fractions, 0,0 lower left), and its size.
struct Place {
  glm::vec2 anchor{0.5f};
  glm::vec2 offset{0.0f};
  glm::vec2 size{100.0f};
};

platform::GameObject& Element(platform::GameObject& parent, std::string name, const Place& place);
// An element covering the whole of its parent.
platform::GameObject& Filler(platform::GameObject& parent, std::string name);

platform::Image& Picture(platform::GameObject& element, std::string sprite, platform::Color color);
platform::Text& Label(platform::GameObject& element, std::string text, int fontSize,
                      platform::Color color = platform::colors::white);

// A pictured button with a soft shadow whose first child is its caption,
// filling it; an icon (one of `icons`) stands left of the caption (above it
// on a narrow button), or alone in the middle when the caption is empty.
platform::Button& CaptionedButton(platform::GameObject& parent, std::string name,
                                  const Place& place, platform::Color face, std::string caption,
                                  std::function<void()> onClick, const char* icon = nullptr);

// A button showing only its icon, its name in a tag under it while held
// for a long press (a press that long taps nothing).
platform::Button& IconButton(platform::GameObject& parent, std::string name, const Place& place,
                             platform::Color face, std::string title, std::function<void()> onClick,
                             const char* icon);

// An icon label of `fontSize` filling `element`.
platform::Text& Icon(platform::GameObject& element, const char* icon, int fontSize,
                     platform::Color color = platform::colors::white);

// A small round marker on the upper right corner of `button`'s object (its
// next child), clear of its caption.
platform::GameObject& Badge(platform::Button& button, std::string name, platform::Color color);

}  // namespace content
