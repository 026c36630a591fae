/*
 * Collects boxes and stripes as coloured quads in the map tile that holds each piece's centre,
 * then turns the tiles into meshes. `AddBox` and `AddStripe` both go through `TileAt` and
 * `AddQuad`; `Build` copies what has been gathered and leaves it in place.
 */
#include "city/CityStaticMesh.h"

#include <cmath>
#include <numbers>
#include <string>

CityStaticMesh::Tile& CityStaticMesh::TileAt(glm::vec2 xz) {
    // Floor, not a plain cast: with 500 m tiles x = -10 must give -1, while truncation would give
    // 0 and merge the tiles on both sides of the axis.
    const int i = static_cast<int>(std::floor(xz.x / _tileSize));
    const int j = static_cast<int>(std::floor(xz.y / _tileSize));
    // The map's `operator[]` creates an empty tile on first use.
    return _tiles[{i, j}];
}

// Corners must run round the quad in order; swapping b and d then reverses the winding and keeps
// the same outline.
void CityStaticMesh::AddQuad(Tile& t, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n, glm::vec4 colour) {
    // Wound so cross(b - a, c - a) points along n, as every mesh of the game is.
    if (glm::dot(glm::cross(b - a, c - a), n) < 0.0f) std::swap(b, d);
    // Indices count from the vertices already in the tile, so this is read before the four are
    // added.
    const auto base = static_cast<std::uint32_t>(t.vertices.size());
    for (const glm::vec3& p : {a, b, c, d}) t.vertices.push_back({p, n, {0, 0}, colour});
    t.indices.insert(t.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void CityStaticMesh::AddBox(glm::vec3 centre, glm::vec3 size, float yawDegrees, glm::vec4 colour) {
    const float yaw = yawDegrees * std::numbers::pi_v<float> / 180.0f;
    // The game's yaw turns +z towards +x.
    const glm::vec3 ax(std::cos(yaw), 0.0f, -std::sin(yaw));
    const glm::vec3 az(std::sin(yaw), 0.0f, std::cos(yaw));
    const glm::vec3 ay(0.0f, 1.0f, 0.0f);
    const glm::vec3 h = size * 0.5f;
    Tile& t = TileAt({centre.x, centre.z});
    const glm::vec3 axes[3] = {ax * h.x, ay * h.y, az * h.z};
    for (int k = 0; k < 3; ++k)
        for (float s : {-1.0f, 1.0f}) {
            // One face per axis and sign; the other two axes span it.
            const glm::vec3 n = axes[k] * s;
            const glm::vec3 u = axes[(k + 1) % 3], w = axes[(k + 2) % 3];
            const glm::vec3 c = centre + n;
            AddQuad(t, c - u - w, c + u - w, c + u + w, c - u + w, glm::normalize(n), colour);
        }
    ++_pieces;
}

void CityStaticMesh::AddStripe(glm::vec2 centre, float y, glm::vec2 along, float length, float width, glm::vec4 colour) {
    const glm::vec3 a(along.x * length * 0.5f, 0.0f, along.y * length * 0.5f);
    const glm::vec3 c(-along.y * width * 0.5f, 0.0f, along.x * width * 0.5f);
    const glm::vec3 o(centre.x, y, centre.y);
    AddQuad(TileAt(centre), o - a - c, o + a - c, o + a + c, o - a + c, {0.0f, 1.0f, 0.0f}, colour);
    ++_pieces;
}

std::vector<std::pair<glm::ivec2, std::shared_ptr<engine::Mesh>>> CityStaticMesh::Build(const char* name) const {
    std::vector<std::pair<glm::ivec2, std::shared_ptr<engine::Mesh>>> out;
    // The map's sorted keys give the stable order.
    for (const auto& [key, tile] : _tiles)
        out.emplace_back(glm::ivec2(key.first, key.second),
                         std::make_shared<engine::Mesh>(std::string(name), tile.vertices, tile.indices));
    return out;
}
