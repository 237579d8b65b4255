#pragma once

#include <filesystem>
#include <vector>

#include "render/Model.h"

namespace render {

// Reads a glTF binary file: its default scene's nodes, their triangle
// meshes (positions, normals, vertex colours; white without) and its node
// animations. Throws std::runtime_error naming the file and what is wrong
// with it when it is missing, damaged or holds what cannot be drawn.
Model ReadModelFile(const std::filesystem::path& file);
// The same from the file's bytes, `file` naming them in errors.
Model ReadModelBytes(const std::vector<unsigned char>& bytes, const std::filesystem::path& file);

}  // namespace render
