#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace platform {

class GameObject;

// The rectangle of a user-interface element, laid out in its parent's
// rectangle. Its anchors are fractions of the parent's rectangle; equal
// anchors pin the element's pivot at a point, distinct ones stretch the
// element with the parent. The pivot is the point of the element that its
// object's transform stands on, as a fraction of its own rectangle.
//
// Layout writes the element's local x and y: the anchored position is the
// pivot's offset from its anchor reference point, so moving the transform
// directly moves the anchored position too, and a resize of the parent keeps
// it. Every change here lays the element and the elements below it out anew;
// so does a canvas whose size changes.
class RectTransform : public Component {
 public:
  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  glm::vec2 anchoredPosition() const;
  // The lower-left and upper-right corners relative to the anchors' corners.
  glm::vec2 offsetMin() const;
  glm::vec2 offsetMax() const;

  void setAnchorMin(glm::vec2 anchor);
  void setAnchorMax(glm::vec2 anchor);
  void setPivot(glm::vec2 pivot);
  void setSizeDelta(glm::vec2 sizeDelta);
  void setAnchoredPosition(glm::vec2 position);
  void setOffsetMin(glm::vec2 offset);
  void setOffsetMax(glm::vec2 offset);

  // In the element's own space, measured from its pivot.
  Rect rect() const;

  // Places this element in its parent's rectangle and lays out the elements
  // below it; needed after moving the object under another parent.
  void Relayout();

 private:
  // Where the pivot stands, in the parent's space, when the anchored position is zero.
  glm::vec2 AnchorReference() const;
  bool IsScreenCanvasRoot() const;
  void Change(glm::vec2 anchored);

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  glm::vec2 placedReference_{0.0f};  // the anchor reference of the last layout
};

// Lays out the elements directly below `object` (and so everything under them).
void RelayoutChildren(const GameObject& object);

}  // namespace platform
