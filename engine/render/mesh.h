// Geometry to draw: vertex data built in code (by the modelling kit or by hand), in one or more
// index ranges that each take a material. A Mesh wraps the data with a version so that a mesh
// rebuilt every frame is uploaded again only when it changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/bounds.h"

namespace engine {

// A range of the index list drawn with one material.
struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

// Plain vertex data. Every attribute list is either empty or as long as positions; colours are
// linear. Triangles are wound clockwise as seen from the side they face.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    std::vector<glm::u8vec4> boneIndices;  // skinned meshes: up to four bones a vertex
    std::vector<Vec4> boneWeights;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;  // empty: one range over all indices

    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const { return indices.size() / 3; }
    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh subMesh(int i) const;

    Bounds ComputeBounds() const;
    // Smooth normals from the triangles, weighted by their areas.
    void RecalculateNormals();
    // Gives every vertex one colour.
    void Paint(Color color);
    // Moves the vertices by a matrix (normals by its rotation and scale).
    void Transform(const Mat4& m);
    // Adds another piece into this one, carried by a matrix, into the same index range. Attributes
    // that only one side has are filled with defaults (white, zero uvs, normal up).
    void Append(const MeshData& piece, const Mat4& m = Mat4(1));
    // Throws std::invalid_argument when a list has the wrong length or an index is out of range.
    void Validate() const;
};

// Merges static pieces into one mesh: each piece placed by its matrix.
struct MeshPiece {
    const MeshData* data;
    Mat4 transform{1};
};
MeshData Merge(std::span<const MeshPiece> pieces);

class Mesh {
public:
    explicit Mesh(MeshData data = {}, std::string name = "Mesh");
    static std::shared_ptr<Mesh> Make(MeshData data, std::string name = "Mesh") {
        return std::make_shared<Mesh>(std::move(data), std::move(name));
    }

    const std::string& name() const { return m_name; }
    const MeshData& data() const { return m_data; }
    // Replaces the data; checked like MeshData::Validate.
    void SetData(MeshData data);
    // Data to change in place; the mesh counts as changed (bounds, upload) from this call on.
    MeshData& Edit();

    const Bounds& bounds() const;
    // The box of the vertices that one sub-mesh's triangles use.
    const Bounds& subMeshBounds(int subMesh) const;
    bool skinned() const { return !m_data.boneIndices.empty(); }
    // Unique over the run, for ordering and caching.
    uint64_t id() const { return m_id; }
    // Goes up whenever the data may have changed.
    uint64_t version() const { return m_version; }

private:
    std::string m_name;
    MeshData m_data;
    uint64_t m_id;
    uint64_t m_version = 1;
    mutable uint64_t m_boundsVersion = 0;
    mutable Bounds m_bounds;
    mutable uint64_t m_subBoundsVersion = 0;
    mutable std::vector<Bounds> m_subBounds;
};

}  // namespace engine
