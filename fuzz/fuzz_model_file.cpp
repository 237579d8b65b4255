// A model file's bytes, as the game reads them at start-up: any bytes give a
// model or an error naming the file, never a crash or a read out of bounds.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "render/ModelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<unsigned char> bytes(data, data + size);
  try {
    const render::Model model = render::ReadModelBytes(bytes, "fuzzed.glb");
    std::vector<glm::mat4> poses;
    for (const render::ModelClip& clip : model.clips) render::PoseNodes(model, &clip, 0.5f, poses);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
