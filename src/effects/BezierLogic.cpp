/*
 * Stores a chain of cubic curves as one flat list of points and evaluates position, velocity and
 * direction along it. The evaluating methods first pick a segment and the position within it, then
 * apply the cubic formula to its four points. Edits change the list and raise events by index, so
 * that listeners can keep their own objects in step. A real removal erases first and then raises
 * the indices from before the erase, so handlers cannot use them to look up the removed points.
 */
#include "effects/BezierLogic.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

namespace {

// What the curve reads as while it has fewer than four points.
constexpr glm::vec3 kNoCurve{1.0f, 1.0f, 1.0f};
// Velocities shorter than this have no direction.
constexpr float kShortestDirection = 1e-5f;

glm::vec3 Bezier(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                 float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  const float v = 1.0f - u;
  return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

// The derivative by u within one curve; for a chain of n curves the change per unit of t is n
// times as large.
glm::vec3 BezierDerivative(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                           const glm::vec3& p3, float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  const float v = 1.0f - u;
  return 3.0f * v * v * (p1 - p0) + 6.0f * v * u * (p2 - p1) + 3.0f * u * u * (p3 - p2);
}

}  // namespace

void BezierLogic::ResetWhenEmpty() {
  if (points_.empty()) Reset();
}

int BezierLogic::CurveCount() {
  ResetWhenEmpty();
  return (static_cast<int>(points_.size()) - 1) / 3;
}

int BezierLogic::ControlPointCount() {
  ResetWhenEmpty();
  return static_cast<int>(points_.size());
}

std::vector<glm::vec3>& BezierLogic::Points() {
  ResetWhenEmpty();
  return points_;
}

BezierLogic::Segment BezierLogic::SegmentAt(float t) const {
  const int count = static_cast<int>(points_.size());
  // The end needs its own case: with seven points, t = 1 would give s = 2 and first index 6, with
  // no points after it. Index 3 with u = 1 lands on the last point instead.
  if (t >= 1.0f) return {count - 4, 1.0f};
  // With seven points, t = 0.75 gives s = 1.5: the segment starting at index 3, halfway along.
  const float s = std::clamp(t, 0.0f, 1.0f) * static_cast<float>((count - 1) / 3);
  const float whole = std::trunc(s);
  return {3 * static_cast<int>(whole), s - whole};
}

glm::vec3 BezierLogic::GetPoint(float t) const {
  if (!HasWholeCurve()) return kNoCurve;
  const auto [i, u] = SegmentAt(t);
  return Bezier(points_[i], points_[i + 1], points_[i + 2], points_[i + 3], u);
}

glm::vec3 BezierLogic::GetVelocity(float t) const {
  if (!HasWholeCurve()) return kNoCurve;
  const auto [i, u] = SegmentAt(t);
  return BezierDerivative(points_[i], points_[i + 1], points_[i + 2], points_[i + 3], u);
}

glm::vec3 BezierLogic::GetDirection(float t) const {
  const glm::vec3 velocity = GetVelocity(t);
  const float length = glm::length(velocity);
  return length < kShortestDirection ? glm::vec3(0.0f) : velocity / length;
}

glm::vec3 BezierLogic::GetControlPoint(int index) {
  ResetWhenEmpty();
  if (index < 0 || index >= static_cast<int>(points_.size())) {
    throw std::out_of_range("BezierLogic: no control point " + std::to_string(index) + " of " +
                            std::to_string(points_.size()));
  }
  return points_[static_cast<std::size_t>(index)];
}

void BezierLogic::SetControlPoint(int index, const glm::vec3& point, bool fireEvent) {
  // GetControlPoint also checks the index and fills an empty chain, so the direct accesses below
  // stay in range.
  const glm::vec3 delta = point - GetControlPoint(index);
  const int count = static_cast<int>(points_.size());
  if (index % 3 == 0) {
    if (index > 0) points_[index - 1] += delta;
    if (index + 1 < count) points_[index + 1] += delta;
  }
  points_[index] = point;
  if (fireEvent) OnMoved.Raise(index);
}

void BezierLogic::AddPoint() {
  ResetWhenEmpty();
  const glm::vec3 end = points_.back();
  const glm::vec3 direction = GetDirection(1.0f);
  const int first = static_cast<int>(points_.size());
  for (int step = 1; step <= 3; ++step)
    points_.push_back(end + direction * static_cast<float>(step));
  // The new end point comes before its incoming handle, which hangs on it.
  OnAdded.Raise(first);
  OnAdded.Raise(first + 2);
  OnAdded.Raise(first + 1);
}

void BezierLogic::RemovePoint(int selectedIndex, bool doRemoval) {
  ResetWhenEmpty();
  const int s = selectedIndex;
  if (s < 0) return;
  const int count = static_cast<int>(points_.size());
  const int last = count - 1;
  const int begin = s == 0 ? 0 : s - 1;
  const int removed = s == 0 || s == last ? 2 : 3;
  // Stops an index past the end before any event is raised: with four points, s = 4 gives 3 + 3,
  // more than 4.
  if (begin + removed > count) return;
  if (doRemoval) points_.erase(points_.begin() + begin, points_.begin() + begin + removed);
  if (s == 0) {
    OnRemoved.Raise(s + 1);
  } else {
    // Handles are announced before the end point they hang on, the reverse of the order used when
    // adding.
    OnRemoved.Raise(s - 1);
    if (s != last) OnRemoved.Raise(s + 1);
  }
  OnRemoved.Raise(s);
  // Raised last: points behind the gap have moved down by `removed` places, and listeners can
  // renumber by this range.
  if (doRemoval) OnRemoveCompleted.Raise(begin, removed);
}

void BezierLogic::Reset() {
  CleanUp();
  // Filled before the events, so that a handler reading the chain does not find it empty and start
  // another reset.
  points_ = {{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}};
  OnAdded.Raise(0);
  OnAdded.Raise(1);
  OnAdded.Raise(3);
  OnAdded.Raise(2);
}

void BezierLogic::CleanUp() {
  if (points_.empty()) return;
  const int count = static_cast<int>(points_.size());
  // Each end point brings its handles along, so seven points are announced as 1, 0, then 2, 4, 3,
  // then 5, 6.
  for (int i = 0; i < count; i += 3) RemovePoint(i, false);
  OnRemoveCompleted.Raise(0, count);
}

bool BezierLogic::HasPointEventHandlers() const {
  return OnAdded.size() > 0 && OnMoved.size() > 0 && OnRemoved.size() > 0 &&
         OnRemoveCompleted.size() > 0;
}
