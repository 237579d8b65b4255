/*
 * Samples a smooth curve through the base points and moves a marker along the result. Start finds
 * the line renderer and runs InitPoint, which checks the points and passes them to GetTrackPoint;
 * that pads them with PathControlPointGenerator and evaluates them with Interp. The samples go
 * into one list shared by all routes, and Update reads its marker position from there.
 */
#include "city/RouteLine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "platform/ClassWide.h"
#include "platform/device/Log.h"
#include "platform/time/Time.h"

namespace {
platform::ClassWide<std::vector<glm::vec3>> samples;

// Squared distance under which two points count as the same.
constexpr float kSamePointSquared = 1e-10f;
}  // namespace

std::vector<glm::vec3>& RouteLine::lsPoint() {
  return *samples;
}

void RouteLine::Start() {
  lineRender = gameObject().GetComponent<platform::LineRenderer>();
  InitPoint();
}

// All points are checked before anything is written, so a bad route leaves both the line and the
// shared samples untouched.
void RouteLine::InitPoint() {
  std::vector<glm::vec3> track;
  for (std::size_t i = 0; i < basePoint.size(); ++i) {
    if (!basePoint[i]) {
      platform::Log::Error("DrawBesizerLine on \"" + gameObject().name() + "\": base point " +
                           std::to_string(i) + " is missing; no route drawn");
      return;
    }
    track.push_back(basePoint[i]->transform().position());
  }
  if (track.size() < 2) {
    platform::Log::Error("DrawBesizerLine on \"" + gameObject().name() +
                         "\": needs at least 2 base points, has " + std::to_string(track.size()) +
                         "; no route drawn");
    return;
  }
  GetTrackPoint(track);
}

void RouteLine::GetTrackPoint(const std::vector<glm::vec3>& track) {
  const std::vector<glm::vec3> v = PathControlPointGenerator(track);
  // With baseCount 1000 and 3 base points this makes 3000 samples; a negative baseCount counts as
  // 0.
  const int count = std::max(baseCount, 0) * static_cast<int>(track.size());
  if (lineRender) lineRender->positions.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // i / count stays below 1, so the last sample falls just short of the final base point.
    const glm::vec3 p = Interp(v, static_cast<float>(i) / static_cast<float>(count));
    if (lineRender) lineRender->positions[static_cast<std::size_t>(i)] = p;
    // Appends without clearing, so a second run adds its samples after the first.
    samples->push_back(p);
  }
}

std::vector<glm::vec3> RouteLine::PathControlPointGenerator(const std::vector<glm::vec3>& path) {
  const std::size_t n = path.size();
  if (n < 2) {
    throw std::invalid_argument("DrawBesizerLine: a curve needs at least 2 base points, got " +
                                std::to_string(n));
  }
  std::vector<glm::vec3> v(n + 2);
  std::copy(path.begin(), path.end(), v.begin() + 1);
  // Mirrors the neighbour across each end: points at x = 0, 2, 5 get phantoms at −2 and 8. Interp
  // needs a neighbour on both sides of every section.
  v[0] = v[1] + (v[1] - v[2]);
  v[n + 1] = v[n] + (v[n] - v[n - 1]);
  const glm::vec3 gap = v[1] - v[n];
  if (glm::dot(gap, gap) < kSamePointSquared) {
    // A closed loop: the phantom points wrap round so the tangent carries on.
    v[0] = v[n - 1];
    v[n + 1] = v[2];
  }
  return v;
}

glm::vec3 RouteLine::Interp(const std::vector<glm::vec3>& pos, float t) {
  if (pos.size() < 4) {
    throw std::invalid_argument("DrawBesizerLine: a curve needs at least 4 control points, got " +
                                std::to_string(pos.size()));
  }
  const int sections = static_cast<int>(pos.size()) - 3;
  // The clamp keeps t = 1 in the last section with u = 1, which yields c, the final base point.
  // With 5 control points there are 2 sections, so t = 0.5 gives i = 1, u = 0 and returns pos[2],
  // the middle base point.
  const int i = std::clamp(static_cast<int>(std::floor(t * sections)), 0, sections - 1);
  const float u = t * sections - static_cast<float>(i);
  const glm::vec3& a = pos[i];
  const glm::vec3& b = pos[i + 1];
  const glm::vec3& c = pos[i + 2];
  const glm::vec3& d = pos[i + 3];
  return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) +
                 (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) + (-a + c) * u + 2.0f * b);
}

void RouteLine::Update() {
  const std::vector<glm::vec3>& points = *samples;
  if (points.empty()) return;
  // length counts samples, not distance: at speed 60 the marker passes 60 samples a second, so
  // 3000 samples take about 50 seconds.
  length += platform::Time::deltaTime() * speed;
  // The marker stops at the last sample and never runs before the first.
  length = std::clamp(length, 0.0f, static_cast<float>(points.size() - 1));
  if (sphere) sphere->transform().localPosition = points[static_cast<std::size_t>(length)];
}
