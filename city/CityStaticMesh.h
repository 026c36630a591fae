#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

/// Many small standing pieces of the city (road markings, signal poles, lamp housings) merged into
/// one mesh per square tile of the map, each piece's colour in its vertices. Thousands of pieces
/// then cost a few draw calls and no per-object work a frame, and tiles out of view are culled.
class CityStaticMesh {
public:
    /// `tileSize`: the side of a tile in metres.
    explicit CityStaticMesh(float tileSize = 500.0f) : _tileSize(tileSize) {}

    /// A box of `size` centred at `centre`, turned by `yawDegrees` about the vertical.
    void AddBox(glm::vec3 centre, glm::vec3 size, float yawDegrees, glm::vec4 colour);
    /// A flat rectangle facing up at height `y`, `length` along `along` (a horizontal unit vector)
    /// and `width` across it, centred at (`centre.x`, y, `centre.y`): a paint stripe on the road.
    void AddStripe(glm::vec2 centre, float y, glm::vec2 along, float length, float width, glm::vec4 colour);

    /// The tiles' meshes with their tile index, in a stable order.
    std::vector<std::pair<glm::ivec2, std::shared_ptr<engine::Mesh>>> Build(const char* name) const;
    /// Pieces added so far.
    int Pieces() const { return _pieces; }

private:
    struct Tile {
        std::vector<engine::Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    Tile& TileAt(glm::vec2 xz);
    static void AddQuad(Tile& t, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n, glm::vec4 colour);

    float _tileSize;
    int _pieces = 0;
    std::map<std::pair<int, int>, Tile> _tiles;
};
