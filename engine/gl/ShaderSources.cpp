#include "engine/gl/ShaderSources.h"

namespace Engine {

namespace {

// Meshes: per-vertex normals, and per instance where it stands (its model and normal
// matrices), its colour and its material's gloss, rim and fill level, so that every copy of
// a mesh drawn alike goes in one call. Lit ones also carry where they lie in the main light's
// shadow map, looked up a little off the surface along its normal so that a surface does
// not shade itself.
constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColor;
layout(location = 11) in vec4 aSurface;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowOffset;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec3 vShadowCoord;
flat out vec4 vColor;
flat out vec4 vSurface;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = aNormalMatrix * aNormal;
  vUv = aUv;
  vColor = aColor;
  vSurface = aSurface;
  vec3 lifted = world.xyz + normalize(vNormal) * uShadowOffset;
  vShadowCoord = (uShadowMatrix * vec4(lifted, 1.0)).xyz;
  gl_Position = uViewProjection * world;
}
)";

// LIT shades in linear light (colours are written as they look on screen and turned back
// at the end): a sky/ground ambient by which way the surface faces and the main light where
// the shadow map does not hide it. SHINY adds a highlight for glossy materials and a soft rim
// where the surface turns away from the camera: a program of its own, since a software
// rasteriser pays for a branch even where no material takes it. LIQUID cuts the mesh at a world height (the fill
// level) and shows the inside seen through the cut as the liquid's flat surface.
constexpr std::string_view kMeshFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec3 vShadowCoord;
flat in vec4 vColor;
flat in vec4 vSurface;  // gloss, rim, fill level
uniform sampler2D uMainTex;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
out vec4 fragColor;
// Gamma 2 rather than 2.2: as near as the eye can tell, and far cheaper in software.
vec3 ToLinear(vec3 c) { return c * c; }
vec3 ToScreen(vec3 c) { return sqrt(c); }
// How much of the main light reaches the point: one filtered comparison, blending the four
// nearest texels, for an edge that fades over a texel or two at the cost of one read.
// Outside the map: all of it.
float LightReaching() {
  vec3 at = vShadowCoord;
  if (any(lessThan(at, vec3(0.0))) || any(greaterThan(at, vec3(1.0)))) return 1.0;
  return texture(uShadowMap, at);
}
void main() {
  vec4 base = vColor * texture(uMainTex, vUv);
#ifdef LIQUID
  if (vWorldPosition.y > vSurface.z) discard;
  if (!gl_FrontFacing) {
    fragColor = vec4(min(base.rgb * 1.25, vec3(1.0)), base.a);
    return;
  }
#endif
#ifdef LIT
  vec3 n = normalize(vNormal);
  float facing = dot(n, uToLight);
  // Turned away from the light, a surface is in its own shade: no map to read.
  float lit = facing > 0.0 ? facing * LightReaching() : 0.0;
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  vec3 light = ToLinear(base.rgb) * (ambient + uLightColor * lit);
#ifdef SHINY
  vec3 toEye = normalize(uCameraPosition - vWorldPosition);
  float highlight = pow(max(dot(n, normalize(uToLight + toEye)), 0.0), 12.0 + 48.0 * vSurface.x);
  light += uLightColor * (highlight * vSurface.x * lit);
  float edge = 1.0 - max(dot(n, toEye), 0.0);
  light += uSkyAmbient * (vSurface.y * edge * edge * edge);
#endif
  base.rgb = ToScreen(light);
#endif
  fragColor = base;
}
)";

// The main light's depth: only where the surface is matters.
constexpr std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
void main() {
  gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

constexpr std::string_view kShadowFragment = R"(
void main() {
}
)";

constexpr std::string_view kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr std::string_view kLineFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

// Textured, tinted quads: UI images and text (in pixels) and particles (in the world). A
// radial fill keeps the part of the quad swept from a pivot (aRadial.xy, in the quad's own
// 0..1 space), starting at angle aRadial.z, through aRadial.w radians (the sign gives the
// direction; 0 keeps everything).
constexpr std::string_view kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aRadial;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vRadial;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vRadial = aRadial;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr std::string_view kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vRadial;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  if (vRadial.w != 0.0) {
    vec2 d = vLocal - vRadial.xy;
    float swept = mod((atan(d.y, d.x) - vRadial.z) * sign(vRadial.w), 6.28318531);
    if (swept > abs(vRadial.w)) discard;
  }
  fragColor = vColor * texture(uTexture, vUv);
}
)";

// Smooth edges for a software rasteriser, where four samples a pixel cost the frame twice
// over: one pass over the finished picture, drawn as one triangle over all of it, that
// blends each pixel on a step in brightness with its two neighbours along the step, so that
// the stairs of a slanted edge run into each other. Five texels a pixel, read without
// filtering: each read is most of the pass's cost.
constexpr std::string_view kEdgeFilterVertex = R"(
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
  gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view kEdgeFilterFragment = R"(
uniform sampler2D uTexture;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(uTexture, 0) - 1;
  vec3 middle = texelFetch(uTexture, at, 0).rgb;
  vec3 north = texelFetch(uTexture, min(at + ivec2(0, 1), last), 0).rgb;
  vec3 south = texelFetch(uTexture, max(at - ivec2(0, 1), ivec2(0)), 0).rgb;
  vec3 east = texelFetch(uTexture, min(at + ivec2(1, 0), last), 0).rgb;
  vec3 west = texelFetch(uTexture, max(at - ivec2(1, 0), ivec2(0)), 0).rgb;
  float m = Luma(middle);
  float n = Luma(north), s = Luma(south), e = Luma(east), w = Luma(west);
  // A step across x runs along y: blend with north and south; and the other way about
  // (a line one pixel thin steps both ways across it, and keeps its colour along it).
  bool acrossX = abs(e - m) + abs(w - m) >= abs(n - m) + abs(s - m);
  vec3 along = acrossX ? north + south : east + west;
  // Only where brightness steps: smooth shading and flat colour stay as they are.
  float step = max(max(n, s), max(max(e, w), m)) - min(min(n, s), min(min(e, w), m));
  float amount = smoothstep(0.05, 0.2, step);
  fragColor = vec4(mix(middle, (middle + along) / 3.0, amount), 1.0);
}
)";

}  // namespace

std::string_view ShaderSources::Prefix(ShaderFlavour flavour) {
  return flavour == ShaderFlavour::Desktop
             ? "#version 330 core\n"
             : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

std::string_view ShaderSources::Defines(ShaderProgram program) {
  switch (program) {
    case ShaderProgram::Lit:
      return "#define LIT\n";
    case ShaderProgram::Shiny:
      return "#define LIT\n#define SHINY\n";
    case ShaderProgram::Liquid:
      return "#define LIT\n#define SHINY\n#define LIQUID\n";
    default:
      return "";
  }
}

std::string_view ShaderSources::Body(ShaderProgram program, ShaderStage stage) {
  const bool vertex = stage == ShaderStage::Vertex;
  switch (program) {
    case ShaderProgram::Line:
      return vertex ? kLineVertex : kLineFragment;
    case ShaderProgram::Sprite:
      return vertex ? kSpriteVertex : kSpriteFragment;
    case ShaderProgram::Shadow:
      return vertex ? kShadowVertex : kShadowFragment;
    case ShaderProgram::EdgeFilter:
      return vertex ? kEdgeFilterVertex : kEdgeFilterFragment;
    default:
      return vertex ? kMeshVertex : kMeshFragment;
  }
}

std::string ShaderSources::Source(ShaderProgram program, ShaderStage stage, ShaderFlavour flavour) {
  std::string source(Prefix(flavour));
  source += Defines(program);
  source += Body(program, stage);
  return source;
}

std::string_view ShaderSources::Name(ShaderProgram program) {
  constexpr std::string_view kNames[] = {"lit", "shiny", "unlit", "liquid", "line", "sprite", "shadow",
                                         "edge filter"};
  return kNames[static_cast<int>(program)];
}

}  // namespace Engine
