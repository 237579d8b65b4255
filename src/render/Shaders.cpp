#include "render/Shaders.h"

namespace render::shaders {

const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iParams;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uToLight;
uniform vec3 uEye;
uniform bool uOrthographic;
out float vSun;
out vec4 vColor;
out vec4 vParams;
out vec2 vUv;
out vec3 vShadow;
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
  vColor = iColor;
  vParams = iParams;
  vUv = aPosition.xy + 0.5;
  // The sun's view is orthographic, so its map's coordinates interpolate as they are.
  vShadow = (uLightViewProjection * world).xyz * 0.5 + 0.5;
}
)";

const char* const kLitFragment = R"(#version 330 core
in float vSun;
in vec4 vColor;
in vec4 vParams;
in vec2 vUv;
in vec3 vShadow;
uniform float uAmbient;
uniform bool uShadowed;
uniform sampler2DShadow uShadowMap;
out vec4 outColor;
void main() {
  float sun = vSun;
  if (uShadowed) sun *= texture(uShadowMap, vec3(vShadow.xy, vShadow.z - 0.002));
  vec3 color = vColor.rgb * (uAmbient + (1.0 - uAmbient) * sun);
  vec2 edge = min(vUv, 1.0 - vUv);
  if (edge.x < vParams.x || edge.y < vParams.y) color *= 0.36;
  outColor = vec4(color, vColor.a);
}
)";

const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 iModel;
uniform mat4 uLightViewProjection;
void main() {
  gl_Position = uLightViewProjection * iModel * vec4(aPosition, 1.0);
}
)";

const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

const char* const kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iParams;
layout(location = 8) in vec4 iKind;
uniform mat4 uViewProjection;
out vec2 vLocal;
out vec4 vColor;
out vec4 vParams;
flat out vec4 vKind;
void main() {
  gl_Position = uViewProjection * iModel * vec4(aPosition.xy, 0.0, 1.0);
  vLocal = aPosition.xy;
  vColor = iColor;
  vParams = iParams;
  vKind = iKind;
}
)";

const char* const kSpriteFragment = R"(#version 330 core
in vec2 vLocal;
in vec4 vColor;
in vec4 vParams;
flat in vec4 vKind;
uniform sampler2D uAtlas;
uniform vec2 uAtlasSize;
out vec4 outColor;
const float kTurn = 6.28318530718;
// Coverage of a shape whose edge lies where `distance` (negative inside) is 0.
float Inside(float distance) {
  return clamp(0.5 - distance / max(fwidth(distance), 1e-6), 0.0, 1.0);
}
void main() {
  int kind = int(vKind.x + 0.5);
  float coverage;
  if (kind == 0) {
    vec2 size = vParams.xy;
    float radius = vParams.z;
    vec2 q = abs(vLocal * size) - size * 0.5 + radius;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    // A soft edge (a shadow's) fades over its softness.
    coverage = vParams.w > 0.0 ? clamp(0.5 - d / vParams.w, 0.0, 1.0) : Inside(d);
    int fill = int(vKind.y + 0.5);
    vec2 uv = vLocal + 0.5;
    if (fill == 1) coverage *= Inside((uv.x - vKind.z) * size.x);
    if (fill == 2) coverage *= Inside((uv.y - vKind.z) * size.y);
    if (fill == 3) {
      float angle = atan(vLocal.x, vLocal.y);
      if (angle < 0.0) angle += kTurn;
      if (angle > vKind.z * kTurn) coverage = 0.0;
    }
  } else if (kind == 1) {
    coverage = Inside(length(vLocal) - 0.5);
  } else if (kind == 2) {
    coverage = Inside(abs(vLocal.y) - 0.5);
  } else {
    vec2 texel = vParams.xy + vec2(vLocal.x + 0.5, 0.5 - vLocal.y) * vParams.zw;
    coverage = texture(uAtlas, texel / uAtlasSize).r;
  }
  float alpha = vColor.a * coverage;
  if (alpha <= 0.0) discard;
  outColor = vec4(vColor.rgb, alpha);
}
)";

}  // namespace render::shaders
