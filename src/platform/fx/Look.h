#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace platform {

enum class LookShape {
  Box,
  Sphere,    // a circle when seen flat
  Quad,      // a flat rectangle in the object's x-y plane
  Picture,   // the named picture on such a rectangle
  Cylinder,  // upright, `size` its bounding box
  Cone,      // upright, its point at the top
  Model,     // the model named `model`, in its own units times `size`, tinted by `color`
};

// How the window draws a visible object: a shape of `size` in the object's
// local units, tinted by `color`, optionally with a text on it. Higher
// `sortOrder` draws later, over lower ones at the same depth.
class Look : public Component {
 public:
  LookShape shape = LookShape::Box;
  glm::vec3 size{1.0f};
  Color color = colors::white;
  std::string picture;
  std::string text;
  int sortOrder = 0;
  // Whether it casts a shadow in the world (a hint over the picture need not).
  bool castsShadow = true;
  std::string model;
  // The model's node animation shown, posed at `clipTime` seconds (an
  // Animator's state sets it as it plays); empty: the model as modelled.
  std::string clip;
  float clipTime = 0.0f;
};

}  // namespace platform
