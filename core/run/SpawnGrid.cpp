/*
 * Walks one shared cursor back from the spawn point, so Players must run once, and before
 * NextOpponent.
 */
#include "core/run/SpawnGrid.h"

SpawnGrid::SpawnGrid(const engine::Vector3& origin, const engine::Vector3& right, const engine::Vector3& forward)
    : _right(right), _forward(forward) {
    _cursor.position = origin;
}

std::vector<engine::Vector3> SpawnGrid::Players(int count) {
    std::vector<engine::Vector3> places;
    for (int number = 1; number <= count; ++number) {
        if (number > 1) {
            // Three players stand 0, 4 and 8 m to the left and 0, 3 and 6 m back.
            _cursor.position += _right * (_cursor.side ? kSideStep : -kSideStep);
            _cursor.side = !_cursor.side;
            _cursor.position -= _forward * kBackStep;
        }
        // Every player flips the side once more, so each further player lands on the same side.
        _cursor.side = !_cursor.side;
        places.push_back(_cursor.position);
    }
    return places;
}

engine::Vector3 SpawnGrid::NextOpponent() {
    // After one player: 4 m left and 3 back, then 0 and 6, then 4 and 9.
    _cursor.position += _right * (_cursor.side ? kSideStep : -kSideStep);
    _cursor.position -= _forward * kBackStep;
    _cursor.side = !_cursor.side;
    return _cursor.position;
}
