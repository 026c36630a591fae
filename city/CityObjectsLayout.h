#pragma once
#include <string>

#include <nlohmann/json.hpp>

/// Where the city's small objects stand in the generated description: the speed cameras, the jump
/// ramps, the lamp posts, the barriers, the park's lake and the water at the world's limits.
/// Kept apart from `CityGenerator` so the street grid and these objects change independently; the
/// generator calls each function once and stores its list under the member the function names.
class CityObjectsLayout {
public:
    /// "speedCameras": ten cameras with ids 0 to 9 across long straight avenues, far enough from the
    /// avenue's ends for a run-up past 200 km/h, clear of the parked car half way along each street.
    static nlohmann::json SpeedCameras();
    /// "ramps": twelve jump ramps with ids 0 to 11 in the park's open blocks, facing north, each with
    /// its run-up and landing clear of the description's `buildings` (the park's trees).
    static nlohmann::json Ramps(const nlohmann::json& buildings);
    /// Whether a north-facing ramp with its foot at (x, z) has its run-up (10 m), deck and landing
    /// (to 26 m past the foot) 4 m clear of every one of `buildings`.
    static bool RampSpotClear(const nlohmann::json& buildings, double x, double z);
    /// "lampPosts": posts on the kerb of six long avenues, 25 and 75 m into every block (clear of
    /// the crossings, the parked car half way along and the speed cameras 35 m in).
    static nlohmann::json LampPosts();
    /// "quay": the port's stretch of the southern shore with no sea wall, where a car can drive
    /// off the land into the sea ({"x0", "x1", "z"}).
    static nlohmann::json Quay();
    /// "barriers": light road barriers along the quay's edge, with gaps to drive through.
    static nlohmann::json Barriers();
    /// "lake": the water in the park's block (5, 8) that brakes a car ({"name", "p", "size"}).
    static nlohmann::json Lake();
    /// Whether a point of the ground (x, z) lies in the lake, with `margin` metres around it.
    static bool InLake(double x, double z, double margin);
    /// "secretGifts": two gifts in each of the eleven districts (`districts`, the description's), on
    /// a street's centre line: the first block's western street 60 m in, the last block's southern
    /// street 40 m in (clear of the cameras 35 m in and the parked car half way along).
    static nlohmann::json SecretGifts(const nlohmann::json& districts);
    /// The district of block (bx, bz), earlier districts winning; empty for none.
    static std::string DistrictAt(const nlohmann::json& districts, int bx, int bz);
    /// "giftIcons": the three icon templates of the gifts' kinds (bills, ingots, mystery object).
    static nlohmann::json GiftIcons();
    /// "limits": four boxes of water below the land's level all round it, the world's limits.
    static nlohmann::json Limits();
    /// "ships": the port's boats ({"boats": [...], "route": [...]}): a loop of route nodes in the sea
    /// off the quay, each node 150 m from the next (far beyond the 55 m at which a boat aims at the
    /// following one), and fewer boats than nodes.
    static nlohmann::json Ships();
    /// "fogGates": pairs of thin triggers across every street leaving the port: driving out crosses
    /// the fog-on gate and then the fog-off one, driving in the other way round.
    static nlohmann::json FogGates();
    /// "ambience": where the harbour's sounds play ({"p", "loop", "oneShots"}).
    static nlohmann::json Ambience();
};
