/*
 * Derives an element's rectangle from its parent's and keeps its transform on the matching spot.
 * Sizes are worked out on demand by going up the parents, while the place is stored in the local x
 * and y. A setter reads the anchored position first, then changes its field, then calls Change,
 * which moves the element and goes on to its children.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {
// The rectangle an element is laid out in: its parent element's, or the
// parent canvas's when that has no rectangle of its own.
Rect ParentRect(const GameObject& object) {
  const GameObject* parent = object.parent();
  if (!parent) return {};
  if (const auto* element = parent->GetComponent<RectTransform>()) return element->rect();
  if (const auto* canvas = parent->GetComponent<Canvas>()) {
    const glm::vec2 size = canvas->size();
    // Centred on the canvas's object: 800 by 600 starts at (-400, -300).
    return {-size * 0.5f, size};
  }
  return {};
}
}  // namespace

void RelayoutChildren(const GameObject& object) {
  for (GameObject* child : object.children()) {
    // A child without a RectTransform ends the descent on its branch.
    if (auto* element = child->GetComponent<RectTransform>()) element->Relayout();
  }
}

bool RectTransform::IsScreenCanvasRoot() const {
  const auto* canvas = gameObject().GetComponent<Canvas>();
  return canvas && canvas->renderMode != RenderMode::WorldSpace;
}

Rect RectTransform::rect() const {
  // In a parent 400 wide, anchors at 0.25 and 0.75 with a size delta of -20 give a width of 400 *
  // 0.5 - 20 = 180.
  const glm::vec2 size =
      IsScreenCanvasRoot() ? gameObject().GetComponent<Canvas>()->size()
                           : ParentRect(gameObject()).size * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_ * size, size};
}

glm::vec2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRect(gameObject());
  return parent.position + parent.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

glm::vec2 RectTransform::anchoredPosition() const {
  // Uses the reference of the last layout: after a parent's resize, a fresh one would count the
  // anchors' own shift as movement of the element.
  return glm::vec2(transform().localPosition) - placedReference_;
}

glm::vec2 RectTransform::offsetMin() const {
  return anchoredPosition() - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::setAnchorMin(glm::vec2 anchor) {
  const glm::vec2 anchored = anchoredPosition();
  anchorMin_ = anchor;
  Change(anchored);
}

void RectTransform::setAnchorMax(glm::vec2 anchor) {
  const glm::vec2 anchored = anchoredPosition();
  anchorMax_ = anchor;
  Change(anchored);
}

void RectTransform::setPivot(glm::vec2 pivot) {
  const glm::vec2 anchored = anchoredPosition();
  pivot_ = pivot;
  Change(anchored);
}

void RectTransform::setSizeDelta(glm::vec2 sizeDelta) {
  const glm::vec2 anchored = anchoredPosition();
  sizeDelta_ = sizeDelta;
  Change(anchored);
}

void RectTransform::setAnchoredPosition(glm::vec2 position) {
  Change(position);
}

// Moving one corner keeps the other where it is.
void RectTransform::setOffsetMin(glm::vec2 offset) {
  const glm::vec2 shift = offset - offsetMin();
  // With a pivot of 0.5, a shift of 10 moves the pivot by 5 and shrinks the size by 10, so the far
  // corner changes by 5 - 5 = 0.
  const glm::vec2 anchored = anchoredPosition() + shift * (glm::vec2(1.0f) - pivot_);
  sizeDelta_ -= shift;
  Change(anchored);
}

void RectTransform::setOffsetMax(glm::vec2 offset) {
  const glm::vec2 shift = offset - offsetMax();
  const glm::vec2 anchored = anchoredPosition() + shift * pivot_;
  sizeDelta_ += shift;
  Change(anchored);
}

void RectTransform::Relayout() {
  Change(anchoredPosition());
}

void RectTransform::Change(glm::vec2 anchored) {
  if (!IsScreenCanvasRoot()) {
    // A screen canvas places its own object.
    placedReference_ = AnchorReference();
    glm::vec3& local = transform().localPosition;
    local.x = placedReference_.x + anchored.x;
    local.y = placedReference_.y + anchored.y;
  }
  RelayoutChildren(gameObject());
}

}  // namespace platform
