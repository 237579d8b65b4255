#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/Event.h"

// Handlers told the index of a control point that was added, moved or removed.
using ControlPointsChange = platform::Event<int>;
// Handlers told the range of control points a removal took out.
using OnRemoveComplete = platform::Event<int, int>;

// A chain of cubic Bezier curves sharing their end points: end points sit at
// indices divisible by 3, with the outgoing handle of end point k at 3k + 1
// and the incoming handle of end point k + 1 at 3k + 2. Reading or editing an
// empty chain first lays out the default curve.
class BezierLogic {
 public:
  ControlPointsChange OnAdded;
  ControlPointsChange OnMoved;
  ControlPointsChange OnRemoved;
  OnRemoveComplete OnRemoveCompleted;

  int CurveCount();
  int ControlPointCount();
  std::vector<glm::vec3>& Points();

  // The chain at t in [0, 1], spread evenly over its curves; (1, 1, 1) while
  // there is no whole curve.
  glm::vec3 GetPoint(float t) const;
  glm::vec3 GetVelocity(float t) const;
  glm::vec3 GetDirection(float t) const;

  // Throws std::out_of_range for an index outside the chain.
  glm::vec3 GetControlPoint(int index);
  // Moving an end point carries its two handles along.
  void SetControlPoint(int index, const glm::vec3& point, bool fireEvent);
  // Extends the chain by one curve along the direction at its end.
  void AddPoint();
  // Takes out an end point with its handles (two points at either end of the
  // chain, three elsewhere); without `doRemoval` only the events are raised.
  void RemovePoint(int selectedIndex, bool doRemoval);
  void Reset();
  void CleanUp();
  bool HasPointEventHandlers() const;

 private:
  struct Segment {
    int first;  // index of the segment's first control point
    float u;    // position along the segment, 0 to 1
  };
  Segment SegmentAt(float t) const;
  bool HasWholeCurve() const { return points_.size() >= 4; }
  void ResetWhenEmpty();

  std::vector<glm::vec3> points_;
};
