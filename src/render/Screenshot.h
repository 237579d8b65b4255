#pragma once

#include "platform/time/FrameStep.h"

#include <filesystem>

namespace platform {
class Scene;
}

namespace render {

// What a screenshot run needs: the picture's size and the frames before it.
struct ScreenshotSettings {
  int width = 540;
  int height = 960;
  int frames = 60;
  float step = platform::kFrameStep;
};

// Runs the scene's frames off screen (the window's renderer on an EGL
// context, no display needed) and writes the last frame's picture to `file`
// as PNG. The Screen must already have the picture's size when the scene is
// built; the caller ends the scene. Throws naming what failed: among it a
// file not named .png or in a missing folder, before any frame runs.
void TakeScreenshot(platform::Scene& scene, const ScreenshotSettings& settings,
                    const std::filesystem::path& file);

}  // namespace render
