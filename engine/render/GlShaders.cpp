/*
 * Holds the GLSL text of one surface shader and builds a stage's source by putting feature
 * switches ahead of it. Both stages of a program need the same variant, because the switches
 * decide which values the vertex stage writes and the fragment stage reads. The vertex stage
 * places each instance and works out ambient and directional light; the fragment stage applies
 * texture, point lights, emission, fog and grey-scale. Attribute locations, uniform names and
 * array sizes are fixed in the text, so code that feeds the shader must match them.
 */
#include "engine/render/GlShaders.h"

namespace engine {

std::string GlShaders::Source(const char* body, unsigned variant) {
    // GLSL wants the version directive ahead of everything but comments and white space, so it
    // leads and the bodies carry none.
    std::string s = "#version 330 core\n";
    if (variant & kTextured) s += "#define TEXTURED 1\n";
    if (variant & kLit) s += "#define LIT 1\n";
    // Point lights count only together with kLit: the vertex stage declares vNormal and
    // vLightFront inside its LIT block, so without it the fragment stage would read inputs that
    // nothing writes and the program would not link. Variant 5 (textured, point lights) therefore
    // gives the same source as variant 1.
    if ((variant & kLit) && (variant & kPointLights)) s += "#define POINT_LIGHTS 1\n";
    if (variant & kFog) s += "#define FOG 1\n";
    // vColorBack and vLightBack depend on LIT in the same way, so variant 16 alone adds no switch.
    if ((variant & kLit) && (variant & kTwoSided)) s += "#define TWO_SIDED 1\n";
    if (variant & kClipV) s += "#define CLIP_V 1\n";
    if (variant & kGrayscale) s += "#define GRAYSCALE 1\n";
    return s + body;
}

// Light is worked out per vertex where it can be: the software renderer spends its frame shading
// pixels, and on the city's flat faces every corner has the face's normal, so per-vertex
// directional light is exact there. Without point lights the light is folded into the colour, so
// a pixel reads one colour (two on a lit double-sided face) instead of a colour and two lights.
const char* const GlShaders::kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;   // per instance, locations 4..7
layout(location = 8) in vec4 aTint;    // per instance: the material's colour

uniform mat4 uViewProjection;

out vec4 vColor;                       // colour x tint; with LIT and no point lights, lit (front)
#ifdef TEXTURED
uniform vec4 uUvTransform;             // xy scale, zw offset
uniform bool uWallUv;                  // texture coordinates in metres along the side faces
out vec2 vUv;
#endif
#ifdef CLIP_V
out float vMeshV;                      // the mesh's own v, before the texture transform
#endif
#if defined(FOG) || defined(POINT_LIGHTS)
out vec3 vWorld;
#endif
#ifdef LIT
uniform vec3 uAmbient;
uniform int uDirectionalCount;
uniform vec3 uDirectionalDir[2];
uniform vec3 uDirectionalColor[2];
#ifdef POINT_LIGHTS
out vec3 vNormal;
out vec3 vLightFront;                  // ambient + directional light on the front and the back side
#ifdef TWO_SIDED
out vec3 vLightBack;
#endif
#elif defined(TWO_SIDED)
out vec3 vColorBack;                   // colour lit from the back side
#endif
#endif

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec4 color = aColor * aTint;
#if defined(FOG) || defined(POINT_LIGHTS)
    vWorld = world.xyz;
#endif
#ifdef TEXTURED
    vec2 uv = aUv;
    if (uWallUv) {
        // Metres from the object's corner, read off its own scale (the model matrix's column lengths).
        vec3 size = vec3(length(aModel[0].xyz), length(aModel[1].xyz), length(aModel[2].xyz));
        vec3 m = (aPosition + 0.5) * size;
        uv = abs(aNormal.y) > 0.5 ? vec2(0.0) : vec2(abs(aNormal.x) > 0.5 ? m.z : m.x, m.y);
    }
    vUv = uv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef CLIP_V
    vMeshV = aUv.y;
#endif
#ifdef LIT
    vec3 n = normalize(transpose(inverse(mat3(aModel))) * aNormal);
    vec3 front = uAmbient;
    vec3 back = uAmbient;
    for (int i = 0; i < uDirectionalCount; ++i) {
        float d = dot(n, -uDirectionalDir[i]);
        front += uDirectionalColor[i] * max(d, 0.0);
        back += uDirectionalColor[i] * max(-d, 0.0);
    }
#ifdef POINT_LIGHTS
    vNormal = n;
    vLightFront = front;
#ifdef TWO_SIDED
    vLightBack = back;
#endif
#else
#ifdef TWO_SIDED
    vColorBack = color.rgb * back;
#endif
    color.rgb *= front;
#endif
#endif
    vColor = color;
    gl_Position = uViewProjection * world;
}
)";

// The order of steps matters: emission comes after light, so it shows in the dark, but before fog,
// so full fog hides it; grey-scale comes last and covers the fog colour too. Alpha is left alone
// by all of these. A point light fades with the square of the remaining range: with range 10, a
// surface 5 away gets 0.5 * 0.5 = 0.25 of it, and from 10 on nothing. The small minimums keep a
// light lying on the surface, or fog whose start equals its end, from dividing by zero.
const char* const GlShaders::kFragment = R"(
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#if defined(FOG) || defined(POINT_LIGHTS)
in vec3 vWorld;
uniform vec3 uEye;
#endif
#ifdef POINT_LIGHTS
in vec3 vNormal;
in vec3 vLightFront;
#ifdef TWO_SIDED
in vec3 vLightBack;
#endif
uniform int uPointCount;
uniform vec3 uPointPos[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
#elif defined(TWO_SIDED)
in vec3 vColorBack;
#endif
#ifdef FOG
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
#endif
#ifdef CLIP_V
in float vMeshV;
uniform vec2 uClipV;                   // drawn range of the mesh's v ("_OffsetY", "_Height")
#endif
uniform vec3 uEmission;

out vec4 fragColor;

void main() {
#ifdef CLIP_V
    // Only in the program of clipped materials: a shader that may discard loses the early depth
    // test, so every pixel of everything else would be shaded even where it is hidden.
    if (vMeshV < uClipV.x || vMeshV > uClipV.y) discard;
#endif
#if defined(TWO_SIDED) && !defined(POINT_LIGHTS)
    vec4 base = gl_FrontFacing ? vColor : vec4(vColorBack, vColor.a);
#else
    vec4 base = vColor;
#endif
#ifdef TEXTURED
    base *= texture(uTexture, vUv);
#endif
    vec3 rgb = base.rgb;
#ifdef POINT_LIGHTS
#ifdef TWO_SIDED
    vec3 light = gl_FrontFacing ? vLightFront : vLightBack;
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
#else
    vec3 light = vLightFront;
    vec3 n = normalize(vNormal);
#endif
    for (int i = 0; i < uPointCount; ++i) {
        vec3 d = uPointPos[i] - vWorld;
        float dist = length(d);
        float fall = clamp(1.0 - dist / uPointRange[i], 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, d / max(dist, 1e-4)), 0.0) * fall * fall;
    }
    rgb *= light;
#endif
    rgb += uEmission;
#ifdef FOG
    float f = clamp((distance(vWorld, uEye) - uFogStart) / max(uFogEnd - uFogStart, 1e-3), 0.0, 1.0);
    rgb = mix(rgb, uFogColor, f);
#endif
#ifdef GRAYSCALE
    rgb = vec3(dot(rgb, vec3(0.299, 0.587, 0.114)));
#endif
    fragColor = vec4(rgb, base.a);
}
)";

}  // namespace engine
