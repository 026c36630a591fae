#pragma once
// The engine's maths types. They are GLM's, so the renderer and physics can take them as they are.
//
// Conventions (the game's): metres, Y up, Z forward (north), X right (east), a left-handed frame;
// angles in degrees at every public interface; Euler angles are applied Z first, then X, then Y, so a
// yaw of 90 degrees turns +Z (forward) onto +X (right). GLM's rotation formulas give exactly these
// results when the numbers are read in the left-handed frame, so no sign is flipped anywhere in core.
// engine_core compiles everything with GLM_FORCE_CTOR_INIT: vectors start at zero, quaternions and
// matrices at identity, as game code expects of a freshly declared value.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

}  // namespace engine
