#include "render/Screenshot.h"

#include "render/FrameLoop.h"
#include "render/OffscreenSurface.h"
#include "render/PngWriting.h"

namespace render {

void TakeScreenshot(platform::Scene& scene, const ScreenshotSettings& settings,
                    const std::filesystem::path& file) {
  CheckPngFile(file);  // before the frames, not after
  OffscreenSurface target(settings.width, settings.height);
  FrameLoop loop(scene, target);
  // Only the last frame is drawn: the picture of the others is never seen.
  bool goOn = true;
  for (int frame = 1; frame < settings.frames && goOn; ++frame) goOn = loop.Advance(settings.step);
  if (goOn && settings.frames > 0) {
    loop.RunFrame(settings.step);
  } else {
    loop.Redraw();
  }
  WritePng(file, target.Read());
}

}  // namespace render
