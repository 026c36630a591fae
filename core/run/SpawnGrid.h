#pragma once
#include <vector>

#include "engine/core/Math.h"

/// Where the cars of a run stand at the start, from the spawn point's place and axes.
///
/// The players stand in the order of the match's list: the first at the spawn point, each further
/// one 4 m to the side and 3 m behind the previous one. A race's opponents continue the same grid,
/// alternating sides, and the player then swaps places with the last opponent.
class SpawnGrid {
public:
    static constexpr float kSideStep = 4.0f;  ///< metres along the spawn point's right vector
    static constexpr float kBackStep = 3.0f;  ///< metres backwards along its forward vector

    /// The running grid: the next place and which side the next step goes to (true is right).
    struct Cursor {
        engine::Vector3 position{0.0f};
        bool side = true;
    };

    SpawnGrid(const engine::Vector3& origin, const engine::Vector3& right, const engine::Vector3& forward);

    /// The places of `count` players, in list order; the cursor then continues for the opponents.
    std::vector<engine::Vector3> Players(int count);
    /// The place of the next race opponent.
    engine::Vector3 NextOpponent();
    const Cursor& cursor() const { return _cursor; }

private:
    engine::Vector3 _right;
    engine::Vector3 _forward;
    Cursor _cursor;
};
