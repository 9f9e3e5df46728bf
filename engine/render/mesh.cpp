/*
 * Builds, joins and checks vertex data, and wraps it in a Mesh that caches its bounds. SetData and
 * Edit raise the version, and the bounds are worked out again only when asked for after that.
 * SetData checks what it is given; changes made through Edit go unchecked until someone calls
 * Validate.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {

namespace {
uint64_t s_nextMeshId = 1;
}

SubMesh MeshData::subMesh(int i) const {
    // Without explicit ranges, index 0 stands for the whole index list, matching subMeshCount's
    // answer of 1.
    if (subMeshes.empty()) {
        if (i != 0) throw std::out_of_range(fmt::format("sub-mesh {} of 1", i));
        return {0, static_cast<uint32_t>(indices.size())};
    }
    if (i < 0 || i >= static_cast<int>(subMeshes.size()))
        throw std::out_of_range(fmt::format("sub-mesh {} of {}", i, subMeshes.size()));
    return subMeshes[i];
}

Bounds MeshData::ComputeBounds() const {
    Bounds b;
    for (Vec3 p : positions) b.Encapsulate(p);
    return b;
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // The cross product is left unnormalised because its length is twice the triangle's area:
        // a triangle of area 2 adds a vector of length 4, so larger faces weigh more in the sum.
        const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // A vertex that no triangle uses still has a zero sum, hence the fallback direction.
    for (Vec3& n : normals) n = SafeNormalize(n, axis::kUp);
}

void MeshData::Paint(Color color) { colors.assign(positions.size(), color); }

void MeshData::Transform(const Mat4& m) {
    // The inverse transpose keeps normals at right angles to a surface scaled unevenly: under
    // scale (2, 1, 1), the normal (1, 1, 0) turns towards (0.5, 1, 0).
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(m)));
    const bool flip = glm::determinant(Mat3(m)) < 0;
    for (Vec3& p : positions) p = Vec3(m * Vec4(p, 1));
    for (Vec3& n : normals) n = SafeNormalize(normalMatrix * n, n);
    if (flip)  // a mirror turns the winding inside out
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
}

void MeshData::Append(const MeshData& piece, const Mat4& m) {
    const size_t base = positions.size();
    const size_t n = piece.positions.size();
    // Brings one attribute list up to the joined length, or leaves it empty if neither side has
    // it. Adding 3 coloured vertices to 4 uncoloured ones gives 4 whites followed by the 3
    // colours.
    auto fill = [&](auto& mine, const auto& theirs, auto def) {
        if (mine.empty() && theirs.empty()) return;
        mine.resize(base, def);
        if (theirs.empty())
            mine.resize(base + n, def);
        else
            mine.insert(mine.end(), theirs.begin(), theirs.end());
    };
    // Works on a copy, so the caller's piece keeps its own positions and winding.
    MeshData moved = piece;
    moved.Transform(m);
    positions.insert(positions.end(), moved.positions.begin(), moved.positions.end());
    fill(normals, moved.normals, axis::kUp);
    fill(colors, moved.colors, Color(1));
    fill(uvs, moved.uvs, Vec2(0));
    fill(boneIndices, moved.boneIndices, glm::u8vec4(0));
    // Together with bone index 0, this default ties unskinned vertices wholly to the first bone.
    fill(boneWeights, moved.boneWeights, Vec4(1, 0, 0, 0));
    const size_t indexStart = indices.size();
    // The piece's indices count from its own first vertex, so they shift by the number of vertices
    // that were here before.
    for (uint32_t i : moved.indices) indices.push_back(static_cast<uint32_t>(base + i));
    // This relies on the last range ending where the index list ended. The piece's own ranges are
    // not carried over.
    if (!subMeshes.empty())  // the piece joins the last range
        subMeshes.back().indexCount += static_cast<uint32_t>(indices.size() - indexStart);
}

void MeshData::Validate() const {
    const size_t n = positions.size();
    auto check = [&](size_t size, const char* what) {
        if (size != 0 && size != n)
            throw std::invalid_argument(
                fmt::format("mesh has {} {} for {} vertices", size, what, n));
    };
    check(normals.size(), "normals");
    check(colors.size(), "colours");
    check(uvs.size(), "uvs");
    check(boneIndices.size(), "bone index sets");
    check(boneWeights.size(), "bone weight sets");
    if (indices.size() % 3 != 0)
        throw std::invalid_argument(
            fmt::format("mesh has {} indices, not whole triangles", indices.size()));
    for (uint32_t i : indices)
        if (i >= n) throw std::invalid_argument(fmt::format("mesh index {} of {} vertices", i, n));
    // The sum is taken in size_t because two large 32-bit values could wrap around and pass the
    // check.
    for (const SubMesh& s : subMeshes)
        if (static_cast<size_t>(s.indexStart) + s.indexCount > indices.size() ||
            s.indexCount % 3 != 0)
            throw std::invalid_argument("mesh sub-mesh outside its indices");
}

MeshData Merge(std::span<const MeshPiece> pieces) {
    MeshData out;
    // Each data pointer must be non-null. The result has no explicit ranges, so it draws as a
    // single sub-mesh.
    for (const MeshPiece& p : pieces) out.Append(*p.data, p.transform);
    return out;
}

Mesh::Mesh(MeshData data, std::string name) : m_name(std::move(name)), m_id(s_nextMeshId++) {
    SetData(std::move(data));
}

void Mesh::SetData(MeshData data) {
    // Validation comes before the move, so a throw leaves the old data and version in place.
    data.Validate();
    m_data = std::move(data);
    ++m_version;
}

MeshData& Mesh::Edit() {
    // The version rises once per call, not per change. Writing through a kept reference after
    // bounds() has been read leaves the cached box as it was, so call Edit again for each round of
    // changes.
    ++m_version;
    return m_data;
}

const Bounds& Mesh::bounds() const {
    // The cached version starts at 0 and the mesh's at 1, so the first call always computes.
    if (m_boundsVersion != m_version) {
        m_bounds = m_data.ComputeBounds();
        m_boundsVersion = m_version;
    }
    return m_bounds;
}

const Bounds& Mesh::subMeshBounds(int subMesh) const {
    if (m_subBoundsVersion != m_version) {
        // One pass refills the boxes of all sub-meshes, so asking for the others at the same
        // version costs only a lookup.
        m_subBounds.assign(static_cast<size_t>(m_data.subMeshCount()), Bounds{});
        for (int i = 0; i < m_data.subMeshCount(); ++i) {
            const SubMesh r = m_data.subMesh(i);
            Bounds& b = m_subBounds[static_cast<size_t>(i)];
            for (uint32_t k = r.indexStart; k < r.indexStart + r.indexCount; ++k)
                b.Encapsulate(m_data.positions[m_data.indices[k]]);
        }
        m_subBoundsVersion = m_version;
    }
    // An index out of range gets an empty box here, where MeshData::subMesh would throw. It is
    // static so that the returned reference stays valid.
    static const Bounds s_none;
    if (subMesh < 0 || subMesh >= static_cast<int>(m_subBounds.size())) return s_none;
    return m_subBounds[static_cast<size_t>(subMesh)];
}

}  // namespace engine
