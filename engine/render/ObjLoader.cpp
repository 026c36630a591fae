/*
 * Reads OBJ text into a Mesh. Load takes in the whole file and hands it to Parse, which goes line
 * by line, gathering positions, normals and texture coordinates and joining them into vertices as
 * faces refer to them. Z is negated on the way in. Unknown keywords are passed over, malformed
 * lines are counted for one warning when a mesh results, and text that yields no triangles gives
 * null.
 */
#include "engine/render/ObjLoader.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool ParseFloat(std::string_view s, float& out) {
    // from_chars for float is in GCC 12's library; strtof would depend on the C locale.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole token must be used up, so "1.5x" is refused even though a number was read from it.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseInt(std::string_view s, long& out) {
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The pieces are views into the line, so the text behind it must outlive them.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// Turns a 1-based or negative OBJ index into a 0-based one; -1 when out of range.
long Resolve(long index, std::size_t count) {
    const long n = static_cast<long>(count);
    // With 5 entries, 1 gives 0, while -1 gives 4 and -5 gives 0; both 6 and -6 are out of range.
    const long r = index > 0 ? index - 1 : n + index;
    return (index == 0 || r < 0 || r >= n) ? -1 : r;
}

}  // namespace

std::shared_ptr<Mesh> ObjLoader::Parse(std::string_view text, const std::string& name, std::string* error) {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Corners with the same position, texture and normal indices share one vertex; a difference in
    // any of the three makes a new one.
    std::map<std::tuple<long, long, long>, std::uint32_t> seen;
    std::size_t skipped = 0;
    // One face corner without a normal clears this, and then the normals of all vertices are
    // computed from the triangles.
    bool anyNormals = true;

    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto parts = Split(line);
        if (parts.empty() || parts[0][0] == '#') continue;
        const std::string_view kind = parts[0];
        if (kind == "v" || kind == "vn" || kind == "vt") {
            const std::size_t want = kind == "vt" ? 2 : 3;
            float f[3] = {0, 0, 0};
            // Extra numbers are ignored. Reading stops at the first bad one, so "v 1 x 3" is still
            // stored, with x as 1 and the rest zero.
            bool ok = parts.size() >= want + 1;
            for (std::size_t k = 0; ok && k < want; ++k) ok = ParseFloat(parts[k + 1], f[k]);
            if (!ok) {
                ++skipped;
                // Keep numbering intact so later faces still point at the right entries.
            }
            if (kind == "v") positions.emplace_back(f[0], f[1], -f[2]);
            if (kind == "vn") normals.emplace_back(f[0], f[1], -f[2]);
            if (kind == "vt") uvs.emplace_back(f[0], f[1]);
        } else if (kind == "f") {
            std::vector<std::uint32_t> poly;
            // The keyword and at least three corners.
            bool ok = parts.size() >= 4;
            for (std::size_t k = 1; ok && k < parts.size(); ++k) {
                // v, v/vt, v//vn or v/vt/vn
                std::string_view p = parts[k];
                // Zero stands for an index that was not given, as OBJ numbering starts at 1.
                long iv = 0, it = 0, in = 0;
                const std::size_t s1 = p.find('/');
                ok = ParseInt(p.substr(0, s1), iv);
                if (ok && s1 != std::string_view::npos) {
                    const std::size_t s2 = p.find('/', s1 + 1);
                    // For "7//3", s1 is 1 and s2 is 2, so t is empty and it stays 0. For "7/2"
                    // there is no second slash and t runs to the end.
                    const std::string_view t = p.substr(s1 + 1, s2 == std::string_view::npos ? std::string_view::npos : s2 - s1 - 1);
                    if (!t.empty()) ok = ParseInt(t, it);
                    if (ok && s2 != std::string_view::npos) ok = ParseInt(p.substr(s2 + 1), in);
                }
                if (!ok) break;
                // Resolved against the entries read so far: negative indices count back from this
                // line, and a face cannot name a position that comes later.
                const long rv = Resolve(iv, positions.size());
                const long rt = it == 0 ? -1 : Resolve(it, uvs.size());
                const long rn = in == 0 ? -1 : Resolve(in, normals.size());
                // An index that was given but is out of range rejects the whole face, unlike one
                // left out.
                if (rv < 0 || (it != 0 && rt < 0) || (in != 0 && rn < 0)) {
                    ok = false;
                    break;
                }
                if (rn < 0) anyNormals = false;
                const auto key = std::make_tuple(rv, rt, rn);
                auto found = seen.find(key);
                if (found == seen.end()) {
                    Vertex v;
                    v.position = positions[static_cast<std::size_t>(rv)];
                    if (rt >= 0) v.uv = uvs[static_cast<std::size_t>(rt)];
                    if (rn >= 0) v.normal = normals[static_cast<std::size_t>(rn)];
                    found = seen.emplace(key, static_cast<std::uint32_t>(vertices.size())).first;
                    vertices.push_back(v);
                }
                poly.push_back(found->second);
            }
            // Corners reach indices only after the whole line has passed, so a rejected face
            // leaves no partial triangles.
            if (!ok) {
                ++skipped;
                continue;
            }
            // Fan; the Z flip mirrored the polygon, so reverse the order to keep faces outward.
            for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
                // A quad 0 1 2 3 becomes 0 2 1 and 0 3 2.
                indices.insert(indices.end(), {poly[0], poly[k + 1], poly[k]});
            }
        }
    }
    if (indices.empty()) {
        if (error) *error = "no faces";
        return nullptr;
    }
    if (!anyNormals) {
        // Faceted normals from the triangles where the file gave none.
        for (Vertex& v : vertices) v.normal = glm::vec3(0.0f);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            Vertex& a = vertices[indices[i]];
            Vertex& b = vertices[indices[i + 1]];
            Vertex& c = vertices[indices[i + 2]];
            // Left unnormalised: its length is twice the triangle's area, so larger triangles
            // weigh more where a vertex is shared.
            const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
            a.normal += n;
            b.normal += n;
            c.normal += n;
        }
        for (Vertex& v : vertices) {
            const float len = glm::length(v.normal);
            // A vertex touched only by zero-area triangles, or by none, has a zero sum; dividing
            // by its length would give NaN, so it points up.
            v.normal = len > 0.0f ? v.normal / len : glm::vec3(0, 1, 0);
        }
    }
    if (skipped > 0) Log::Warning(fmt::format("ObjLoader: {}: skipped {} malformed line(s)", name, skipped));
    return std::make_shared<Mesh>(name, std::move(vertices), std::move(indices));
}

std::shared_ptr<Mesh> ObjLoader::Load(const std::filesystem::path& path) {
    // Binary mode leaves line endings as they are; Parse strips the '\r' itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(fmt::format("ObjLoader: cannot open {}", path.string()));
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    // The temporary string lives until Parse returns, and the mesh keeps no views into it. A file
    // "tree.obj" gives the name "tree".
    auto mesh = Parse(ss.str(), path.stem().string(), &error);
    if (!mesh) Log::Error(fmt::format("ObjLoader: {}: {}", path.string(), error));
    return mesh;
}

}  // namespace engine
