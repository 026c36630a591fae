#include "engine/render/GlShaders.h"

namespace engine {

const char* const GlShaders::kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;   // per instance, locations 4..7
layout(location = 8) in vec4 aTint;    // per instance: the material's colour

uniform mat4 uViewProjection;
uniform vec4 uUvTransform;             // xy scale, zw offset
uniform bool uWallUv;                  // texture coordinates in metres along the side faces
uniform bool uLit;
uniform vec3 uAmbient;
uniform int uDirectionalCount;
uniform vec3 uDirectionalDir[2];
uniform vec3 uDirectionalColor[2];

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out float vMeshV;                      // the mesh's own v, before the texture transform
out vec4 vColor;
out vec3 vLightFront;                  // ambient + directional light on the front and the back side
out vec3 vLightBack;

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vec3 n = normalize(transpose(inverse(mat3(aModel))) * aNormal);
    vNormal = n;
    vec2 uv = aUv;
    if (uWallUv) {
        // Metres from the object's corner, read off its own scale (the model matrix's column lengths).
        vec3 size = vec3(length(aModel[0].xyz), length(aModel[1].xyz), length(aModel[2].xyz));
        vec3 m = (aPosition + 0.5) * size;
        uv = abs(aNormal.y) > 0.5 ? vec2(0.0) : vec2(abs(aNormal.x) > 0.5 ? m.z : m.x, m.y);
    }
    vUv = uv * uUvTransform.xy + uUvTransform.zw;
    vMeshV = aUv.y;
    vColor = aColor * aTint;
    // Directional light is worked out per vertex: the software renderer spends its frame shading
    // pixels, and on the city's flat faces every corner has the face's normal, so it is exact there.
    vec3 front = uAmbient;
    vec3 back = uAmbient;
    if (uLit) {
        for (int i = 0; i < uDirectionalCount; ++i) {
            float d = dot(n, -uDirectionalDir[i]);
            front += uDirectionalColor[i] * max(d, 0.0);
            back += uDirectionalColor[i] * max(-d, 0.0);
        }
    }
    vLightFront = front;
    vLightBack = back;
    gl_Position = uViewProjection * world;
}
)";

const char* const GlShaders::kFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in float vMeshV;
in vec4 vColor;
in vec3 vLightFront;
in vec3 vLightBack;

uniform sampler2D uTexture;
uniform bool uTextured;
uniform vec3 uEmission;
uniform bool uLit;
uniform vec3 uEye;
uniform int uPointCount;
uniform vec3 uPointPos[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
uniform bool uFog;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
uniform vec2 uClipV;                   // drawn range of the mesh's v ("_OffsetY", "_Height")

out vec4 fragColor;

void main() {
    if (vMeshV < uClipV.x || vMeshV > uClipV.y) discard;
    vec4 base = vColor;
    if (uTextured) base *= texture(uTexture, vUv);
    vec3 rgb = base.rgb;
    if (uLit) {
        vec3 light = gl_FrontFacing ? vLightFront : vLightBack;
        if (uPointCount > 0) {
            vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
            for (int i = 0; i < uPointCount; ++i) {
                vec3 d = uPointPos[i] - vWorld;
                float dist = length(d);
                float fall = clamp(1.0 - dist / uPointRange[i], 0.0, 1.0);
                light += uPointColor[i] * max(dot(n, d / max(dist, 1e-4)), 0.0) * fall * fall;
            }
        }
        rgb *= light;
    }
    rgb += uEmission;
    if (uFog) {
        float f = clamp((distance(vWorld, uEye) - uFogStart) / max(uFogEnd - uFogStart, 1e-3), 0.0, 1.0);
        rgb = mix(rgb, uFogColor, f);
    }
    fragColor = vec4(rgb, base.a);
}
)";

}  // namespace engine
