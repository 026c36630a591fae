#pragma once

// The dimensions of the generated street grid, shared by the generator, its validator and the
// minimap. Everything is in metres; the grid is centred on the world origin.
namespace CityGeometry {

constexpr float kGridHalf = 700.0f;    ///< outermost road axes at -700 and +700 on both axes
constexpr float kBlock = 100.0f;       ///< distance between neighbouring road axes
constexpr int kLines = 15;             ///< road axes per direction
constexpr float kCityHalf = 750.0f;    ///< the land ends here; water beyond
constexpr float kLaneOffset = 2.5f;    ///< lane centre from the road axis (right-hand traffic)
constexpr float kRoadHalfWidth = 8.0f; ///< carriageway with a parking strip each side
constexpr float kSetback = 15.0f;      ///< building faces from the road axis
/// Pavements run between the carriageway (kRoadHalfWidth) and the building line (kSetback); the
/// pedestrians walk along their middle.
constexpr float kPavementWalk = 11.5f;
constexpr float kStopLine = 10.0f;     ///< lanes end and start this far from a crossing's centre
constexpr float kNodeSpacing = 20.0f;  ///< between lane nodes on a straight road
constexpr float kParkOffset = 6.5f;    ///< parked cars from the road axis
constexpr float kZoneLattice = 480.0f; ///< side of the triangular lattice of spawn zones
constexpr float kCornerReach = 40.0f;  ///< a GPS corner's trigger reaches this far up each approach

/// The coordinate of road axis `i` (0..kLines-1).
constexpr float Line(int i) { return -kGridHalf + kBlock * static_cast<float>(i); }

}  // namespace CityGeometry
