#pragma once

namespace platform {

// How a tween's progress is shaped over its duration. Out-quad is the default
// of every tween.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutBack,  // overshoots the end a little, then settles on it
};

// The eased progress for a linear progress t in [0, 1]; 0 and 1 map to
// themselves.
float Evaluate(Ease ease, float t);

}  // namespace platform
