/*
 * Holds the GLSL sources for lit meshes, the shadow map, sprites, the sky and glyphs. The stage
 * sources carry no #version line, so the preamble must go in front of each. The lit, shadow,
 * sprite and glyph vertex stages also read attributes that only kVertexInputs declares, and need
 * it between the preamble and themselves. Each vertex stage's outputs must match its fragment
 * stage's inputs in name and type, so change them as a pair.
 */
#include "render/Shaders.h"

#include "render/GlApi.h"

namespace render::gl {

#ifdef __EMSCRIPTEN__
// GLSL ES gives fragment shaders no default precision for floats or shadow samplers, so they would
// not compile without these lines. The #version must be the very first line of the joined source.
const char* const kShaderPreamble = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2DShadow;
)";
#else
const char* const kShaderPreamble = "#version 330 core\n";
#endif

}  // namespace render::gl

namespace render::shaders {

// iModel takes four locations, 2 to 5, one per column, which is why iColor starts at 6. The vertex
// arrays must be bound to these same numbers.
const char* const kVertexInputs = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iParams;
layout(location = 8) in vec4 iKind;
layout(location = 9) in vec4 aColor;  // a model's vertex colour, linear; white for the shapes
uniform mat4 uViewProjection;
)";

// Dividing the normal by the squared axis lengths and then multiplying by the axes leaves the
// inverse scale: with x stretched by 2, its x part becomes 2/4, or half. With haze starting at 50
// and uFog.y 0.01, a point 100 in front gets 0.5; nearer than 50 the value is negative, and the
// fragment stage clamps it.
const char* const kLitVertex = R"(uniform mat4 uLightViewProjection;
uniform vec3 uToLight;
uniform vec3 uEye;
uniform vec3 uForward;
uniform bool uOrthographic;
uniform vec2 uFog;  // where the haze starts in front of the camera, and 1 over its depth; y 0: none
out float vSun;
out float vFog;
out vec4 vColor;
out vec4 vParams;
out vec2 vUv;
out vec3 vShadow;
out vec3 vWorld;
out vec3 vNormal;
// Lit per vertex: the sun is a direction, so a flat face is lit evenly anyway,
// and the pixels are left only the shadow's test.
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
  // The normal matrix of a turned and scaled placement: its axes over their squared lengths.
  mat3 axes = mat3(iModel);
  vec3 n = normalize(axes * (aNormal / vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]),
                                             dot(axes[2], axes[2]))));
  vec3 toEye = uOrthographic ? uEye : uEye - world.xyz;
  if (dot(n, toEye) < 0.0) n = -n;  // a flat shape seen from behind
  vSun = max(dot(n, uToLight), 0.0);
  vWorld = world.xyz;
  vNormal = n;
  // By the distance in front: linear in the world, so it interpolates exactly.
  vFog = (dot(world.xyz - uEye, uForward) - uFog.x) * uFog.y;
  vColor = vec4(iColor.rgb * aColor.rgb, iColor.a * aColor.a);
  vParams = iParams;
  vUv = aPosition.xy + 0.5;
  // The sun's view is orthographic, so its map's coordinates interpolate as they are.
  vShadow = (uLightViewProjection * world).xyz * 0.5 + 0.5;
}
)";

// The shadow dims only the sun, never the ambient share: ambient 0.4 with sun 0.5 gives 0.7, and
// in full shadow 0.4. Taking 0.002 off the depth keeps a lit surface from shadowing itself. A lamp
// at half its range falls to 0.25, and a surface turned away from it still gets 0.35 of that.
// uLightCount must not exceed the arrays' 8, and a range must not be 0. Haze is mixed in last, so
// it covers lamplight too.
const char* const kLitFragment = R"(in float vSun;
in float vFog;
in vec4 vColor;
in vec4 vParams;
in vec2 vUv;
in vec3 vShadow;
in vec3 vWorld;
in vec3 vNormal;
uniform float uAmbient;
uniform vec3 uFogColor;
uniform bool uShadowed;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;  // one texel of the shadow map
uniform vec3 uDaylight;     // what the sun and the sky's light are multiplied by
uniform int uLightCount;
uniform vec4 uLightPlaces[8];  // xyz, range
uniform vec3 uLightColors[8];
out vec4 outColor;
// Four filtered lookups, each already a blend of four texels, round the
// point: a shadow's edge fades over about three texels instead of stepping.
float Lit(vec3 at) {
  float sum = 0.0;
  sum += texture(uShadowMap, vec3(at.xy + vec2(-0.75, -0.75) * uShadowTexel, at.z));
  sum += texture(uShadowMap, vec3(at.xy + vec2(0.75, -0.75) * uShadowTexel, at.z));
  sum += texture(uShadowMap, vec3(at.xy + vec2(-0.75, 0.75) * uShadowTexel, at.z));
  sum += texture(uShadowMap, vec3(at.xy + vec2(0.75, 0.75) * uShadowTexel, at.z));
  return sum * 0.25;
}
void main() {
  float sun = vSun;
  // Beyond the map nothing casts.
  bool inMap = all(greaterThanEqual(vShadow.xy, vec2(0.0))) && all(lessThanEqual(vShadow.xy, vec2(1.0)));
  if (uShadowed && inMap) sun *= Lit(vec3(vShadow.xy, vShadow.z - 0.002));
  vec3 light = uDaylight * (uAmbient + (1.0 - uAmbient) * sun);
  vec3 n = normalize(vNormal);
  for (int i = 0; i < uLightCount; ++i) {
    vec3 toLight = uLightPlaces[i].xyz - vWorld;
    float fall = clamp(1.0 - length(toLight) / uLightPlaces[i].w, 0.0, 1.0);
    float facing = 0.35 + 0.65 * max(dot(n, normalize(toLight)), 0.0);
    light += uLightColors[i] * (fall * fall * facing);
  }
  vec3 color = vColor.rgb * light;
  vec2 edge = min(vUv, 1.0 - vUv);
  // A picture's dark edge; the model stream's coordinates are no picture's.
  if (vParams.x > 0.0 && (edge.x < vParams.x || edge.y < vParams.y)) color *= 0.36;
  outColor = vec4(mix(color, uFogColor, clamp(vFog, 0.0, 1.0)), vColor.a);
}
)";

// The light's matrix must be the one the lit stage gets, or its depth comparisons would miss the
// map.
const char* const kShadowVertex = R"(uniform mat4 uLightViewProjection;
void main() {
  gl_Position = uLightViewProjection * iModel * vec4(aPosition, 1.0);
}
)";

// Depth is written without any colour output.
const char* const kShadowFragment = R"(void main() {}
)";

// Kind 0 measures in the rectangle's own units: 100 by 40 with radius 10 gives an inner half size
// of 40 by 10. Kind 1 is a disc of radius 0.5, and the rest are bands whose edges fade only across
// y. A fill edge left at -1 is constant, so it counts as fully inside. The kinds arrive as floats,
// and adding 0.5 before the cut to int rounds them.
const char* const kSpriteVertex = R"(out vec2 vLocal;
out vec2 vPoint;
out float vFillEdge;
out vec4 vColor;
flat out vec4 vShape;
flat out vec3 vCut;
const float kTurn = 6.28318530718;
// Every kind of shape is worked out here into one rounded rectangle's
// distance, a straight fill's edge and a radial fill's cut, so that the
// pixels run one short path whatever the kind: a software rasteriser pays
// for every branch of a mixed batch.
void main() {
  gl_Position = uViewProjection * iModel * vec4(aPosition.xy, 0.0, 1.0);
  vec2 local = aPosition.xy;
  int kind = int(iKind.x + 0.5);
  int fill = int(iKind.y + 0.5);
  vLocal = local;
  vColor = iColor;
  vFillEdge = -1.0;
  vCut = vec3(0.0, 1.0, -1.0);
  if (kind == 0) {
    vec2 size = iParams.xy;
    float radius = iParams.z;
    vPoint = local * size;
    vShape = vec4(size * 0.5 - radius, radius, iParams.w);
    vec2 uv = local + 0.5;
    if (fill == 1) vFillEdge = (uv.x - iKind.z) * size.x;
    if (fill == 2) vFillEdge = (uv.y - iKind.z) * size.y;
    if (fill == 3) {
      float angle = iKind.z * kTurn;
      vCut = vec3(sin(angle), cos(angle), iKind.z > 0.5 ? 1.0 : 0.0);
    }
  } else if (kind == 1) {
    vPoint = local;
    vShape = vec4(0.0, 0.0, 0.5, 0.0);
  } else {
    vPoint = vec2(0.0, local.y);
    vShape = vec4(0.5, 0.5, 0.0, 0.0);
  }
}
)";

// For that 100 by 40 rectangle, the corner (50, 20) lies 10 past the inner box both ways, so d is
// 14.1 - 10 = 4.1, outside. A radial fill of 0.25 has the cut (1, 0), which leaves the upper right
// quarter; 0.75 has (-1, 0) and leaves the right half plus the lower left.
const char* const kSpriteFragment = R"(in vec2 vLocal;
in vec2 vPoint;
in float vFillEdge;
in vec4 vColor;
flat in vec4 vShape;  // half size less the corner radius, corner radius, soft edge
flat in vec3 vCut;    // a radial fill's cut direction; z: 1 past half, 0 up to half, -1 none
uniform vec3 uDaylight;  // a camera's daylight over its world's sprites; white on a canvas
out vec4 outColor;
// Coverage of a shape whose edge lies where `distance` (negative inside) is 0.
float Inside(float distance) {
  return clamp(0.5 - distance / max(fwidth(distance), 1e-6), 0.0, 1.0);
}
void main() {
  vec2 q = abs(vPoint) - vShape.xy;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
  // A soft edge (a shadow's) fades over its softness.
  float width = vShape.w > 0.0 ? vShape.w : max(fwidth(d), 1e-6);
  float coverage = clamp(0.5 - d / width, 0.0, 1.0) * Inside(vFillEdge);
  // Clockwise from the top: before the cut, on the right half or either.
  bool right = vLocal.x >= 0.0;
  bool before = vLocal.x * vCut.y - vLocal.y * vCut.x <= 0.0;
  bool shown = vCut.z < 0.0 || (vCut.z > 0.5 ? right || before : right && before);
  float alpha = shown ? vColor.a * coverage : 0.0;
  if (alpha <= 0.0) discard;
  outColor = vec4(vColor.rgb * uDaylight, alpha);
}
)";

// The corners (-1, -1), (3, -1) and (-1, 3) cover the whole view. Depth comes out as exactly 1, so
// a strict less-than test against a buffer cleared to 1 would reject it. The division by w waits
// for the fragment stage, since only the undivided values interpolate linearly.
const char* const kSkyVertex = R"(uniform mat4 uInverseViewProjection;
out vec4 vNear;
out vec4 vFar;
// One triangle over the whole picture, on the far plane.
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(corner, 1.0, 1.0);
  vNear = uInverseViewProjection * vec4(corner, -1.0, 1.0);
  vFar = uInverseViewProjection * vec4(corner, 1.0, 1.0);
}
)";

// At or below level the sky is all uHorizon; look.y 0.35 is an even mix, and from 0.7 up it is all
// uTop.
const char* const kSkyFragment = R"(in vec4 vNear;
in vec4 vFar;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 outColor;
void main() {
  vec3 look = normalize(vFar.xyz / vFar.w - vNear.xyz / vNear.w);
  outColor = vec4(mix(uHorizon, uTop, smoothstep(0.0, 0.7, look.y)), 1.0);
}
)";

// y is flipped because atlas rows run down: for a rectangle at (64, 32) sized 16 by 20, the top
// left corner reads (64, 32) and the centre (72, 42), before dividing by the atlas size.
const char* const kGlyphVertex = R"(uniform vec2 uAtlasSize;
out vec2 vTexel;
out vec4 vColor;
// params: the glyph's rectangle in the atlas, in texels.
void main() {
  gl_Position = uViewProjection * iModel * vec4(aPosition.xy, 0.0, 1.0);
  vec2 local = aPosition.xy;
  vTexel = (iParams.xy + vec2(local.x + 0.5, 0.5 - local.y) * iParams.zw) / uAtlasSize;
  vColor = iColor;
}
)";

// The atlas's red channel is the glyph's coverage, and it scales only the alpha.
const char* const kGlyphFragment = R"(in vec2 vTexel;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 outColor;
void main() {
  float alpha = vColor.a * texture(uAtlas, vTexel).r;
  if (alpha <= 0.0) discard;
  outColor = vec4(vColor.rgb, alpha);
}
)";

}  // namespace render::shaders
