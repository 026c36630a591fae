#pragma once

namespace engine {

/// The graphics quality level the game runs at (0 the lowest). Effects that cost a pass of their
/// own read it to decide whether to run; nothing in the engine changes it by itself.
class QualitySettings {
public:
    static int GetQualityLevel() { return _level; }
    static void SetQualityLevel(int level) { _level = level; }

private:
    static inline int _level = 3;
};

}  // namespace engine
