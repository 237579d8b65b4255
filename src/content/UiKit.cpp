/*
 * Builds interface elements from small steps: Element and Filler create a child with a rectangle,
 * Picture, Label and Icon put one graphic on it, and the button builders combine them. The order
 * of children matters: a button's caption is created first, its icon goes inside the caption, and
 * badges follow as later children. Builders return what they made so that callers can adjust it
 * further.
 */
#include "content/UiKit.h"

#include <algorithm>
#include <utility>

#include "content/HeldName.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace content {

platform::GameObject& Element(platform::GameObject& parent, std::string name, const Place& place) {
  platform::GameObject& element = parent.scene().CreateObject(std::move(name), &parent);
  auto& rect = element.AddComponent<platform::RectTransform>();
  // With both anchors on one point the rectangle does not stretch with its parent, so the size
  // delta is the element's actual size.
  rect.setAnchorMin(place.anchor);
  rect.setAnchorMax(place.anchor);
  rect.setSizeDelta(place.size);
  rect.setAnchoredPosition(place.offset);
  return element;
}

platform::GameObject& Filler(platform::GameObject& parent, std::string name) {
  platform::GameObject& element = parent.scene().CreateObject(std::move(name), &parent);
  auto& rect = element.AddComponent<platform::RectTransform>();
  // Anchors on opposite corners with zero offsets make the element follow its parent whenever that
  // is resized.
  rect.setAnchorMin({0.0f, 0.0f});
  rect.setAnchorMax({1.0f, 1.0f});
  rect.setOffsetMin({0.0f, 0.0f});
  rect.setOffsetMax({0.0f, 0.0f});
  return element;
}

platform::Image& Picture(platform::GameObject& element, std::string sprite, platform::Color color) {
  auto& image = element.AddComponent<platform::Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

platform::Text& Label(platform::GameObject& element, std::string text, int fontSize,
                      platform::Color color) {
  auto& label = element.AddComponent<platform::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = platform::TextAnchor::MiddleCenter;
  return label;
}

platform::Text& Icon(platform::GameObject& element, const char* icon, int fontSize,
                     platform::Color color) {
  return Label(element, icon, fontSize, color);
}

platform::Button& CaptionedButton(platform::GameObject& parent, std::string name,
                                  const Place& place, platform::Color face, std::string caption,
                                  std::function<void()> onClick, const char* icon) {
  platform::GameObject& element = Element(parent, std::move(name), place);
  Picture(element, "button", face).shadow = kButtonShadow;
  auto& button = element.AddComponent<platform::Button>();
  // An empty function is not registered, since calling one would throw; such a button just has no
  // action of its own.
  if (onClick) button.onClick.AddListener(std::move(onClick));
  const glm::vec2 size = place.size;
  // Must be read before the caption is moved into the label below.
  const bool alone = caption.empty();
  // A narrow button stacks its icon above its caption.
  const bool stacked = icon && !alone && size.x < 240.0f && size.y >= size.x * 0.6f;
  const int fontSize = std::min(static_cast<int>(size.y * (stacked ? 0.3f : 0.4f)), 56);
  // SwitchFace finds the caption and its icon by the names "Label" and "Icon", so they must stay
  // as they are.
  platform::GameObject& label = Filler(element, "Label");
  Label(label, std::move(caption), fontSize);
  if (!icon) return button;
  const float margin = std::min(size.x * 0.06f, 16.0f);
  auto& rect = *label.GetComponent<platform::RectTransform>();
  if (alone) {
    Icon(Element(label, "Icon", {{0.5f, 0.5f}, {0.0f, 0.0f}, size}), icon, fontSize);
  } else if (stacked) {
    // The icon takes the top 45% of the button. At 200 x 130 that is 58.5, and the caption keeps
    // the 65.5 between it and the bottom margin of 6.
    const float iconHeight = size.y * 0.45f;
    rect.setOffsetMin({margin, margin * 0.5f});
    rect.setOffsetMax({-margin, -iconHeight});
    // Above the caption, within the button (the button's next children are its own).
    Icon(Element(label, "Icon", {{0.5f, 1.0f}, {0.0f, iconHeight * 0.5f}, {size.x, iconHeight}}),
         icon, static_cast<int>(iconHeight * 0.7f));
  } else {
    // The caption keeps the room right of the icon.
    const float iconWidth = static_cast<float>(fontSize) * 1.3f;
    // At 400 x 100 the font is 40, the icon 52 wide and the margin 16. The caption then starts at
    // 68, and the icon, placed outside the caption's left edge, spans 16 to 68.
    rect.setOffsetMin({iconWidth + margin, 0.0f});
    rect.setOffsetMax({-margin, 0.0f});
    Icon(Element(label, "Icon", {{0.0f, 0.5f}, {-iconWidth * 0.5f, 0.0f}, {iconWidth, size.y}}),
         icon, fontSize);
  }
  return button;
}

platform::Button& IconButton(platform::GameObject& parent, std::string name, const Place& place,
                             platform::Color face, std::string title, std::function<void()> onClick,
                             const char* icon) {
  constexpr float kLongPressSeconds = 0.5f;
  constexpr glm::vec2 kTagSize{220.0f, 76.0f};
  const platform::Color kTagFace{0.08f, 0.08f, 0.12f, 0.92f};
  // The name is copied, not moved, because the tag's name is built from it afterwards.
  platform::Button& button =
      CaptionedButton(parent, name, place, face, "", std::move(onClick), icon);
  button.longPressSeconds = kLongPressSeconds;
  // Under the button, as its sibling: a button's own children are its caption and badges.
  const glm::vec2 below{0.0f, -(place.size.y + kTagSize.y) * 0.5f - 16.0f};
  // For a button 120 high the tag's centre lies 114 below the button's, which leaves a gap of 16
  // between them.
  platform::GameObject& tag =
      Element(parent, name + "Name", {place.anchor, place.offset + below, kTagSize});
  Picture(tag, "panel", kTagFace);
  Label(Filler(tag, "Words"), std::move(title), 40);
  tag.SetActive(false);
  auto& held = button.gameObject().AddComponent<HeldName>();
  held.button = button;
  held.tag = tag;
  return button;
}

platform::GameObject& Badge(platform::Button& button, std::string name, platform::Color color) {
  // The centre is 4 in from the corner and the dot 36 across, so it overhangs both edges by 14. It
  // starts hidden until the caller activates it.
  platform::GameObject& badge =
      Element(button.gameObject(), std::move(name), {{1.0f, 1.0f}, {-4.0f, -4.0f}, {36.0f, 36.0f}});
  Picture(badge, "dot", color);
  badge.SetActive(false);
  return badge;
}

}  // namespace content
