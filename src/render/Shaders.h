#pragma once

namespace render::shaders {

// What every vertex shader below starts with (after the version line):
// the mesh's position at 0 and normal at 1; the instance attributes, the
// model matrix at 2..5, the colour (linear) at 6, the record's params at 7
// and (sprite kind, fill shape, fill amount) at 8; and uViewProjection.
extern const char* const kVertexInputs;

// Meshes lit by the sun (uToLight) and the sky (uAmbient), with the shadow
// map's test; a picture's darker edge where params.xy say; faded into
// uFogColor with the distance in front of the camera (uEye, uForward, uFog).
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Depth only, from the sun.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// Flat squares: rounded rectangles with their fill, discs and line bands,
// each with edges smoothed over one pixel.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
// The sky behind everything: a gradient by how far up the camera looks
// (uInverseViewProjection), from uHorizon to uTop (linear), on the far plane.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Flat squares showing a glyph's coverage from the atlas (uAtlas, uAtlasSize).
extern const char* const kGlyphVertex;
extern const char* const kGlyphFragment;

}  // namespace render::shaders
