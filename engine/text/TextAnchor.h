#pragma once

namespace engine {

/// Where a text (or other content) sits inside its box: shared by world-space text and the interface
/// canvas, so a file may use both.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

}  // namespace engine
