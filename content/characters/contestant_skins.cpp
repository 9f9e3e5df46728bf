/*
 * Turns a table of skin designs into skinned figures put together from simple solids. A builder
 * takes each solid in the space of one bone, carries it to the bind pose and sorts it into a body
 * part or a cloth part; the finished mesh keeps the two as separate sub-meshes so that the suit
 * can change colour by swapping one material. Meshes are cached by skin name and cloth materials
 * by colour. The design tables live as long as the program, and the registered templates and the
 * pointers from the lookup refer straight into them.
 */
#include "content/characters/contestant_skins.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/format.h>

#include "content/characters/contestant_graph.h"
#include "content/characters/rig_skin_pose.h"
#include "content/characters/skeleton.h"
#include "content/palette.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "game/characters/character_skin.h"

namespace content {

namespace {

using engine::Color;
using engine::Mat4;
using engine::MeshData;
using engine::Vec2;
using engine::Vec3;
namespace kit = engine::kit;
namespace pal = palette;

// Scale acts first, then the turn in degrees, then the move, so a scale is given along the piece's
// own axes before it is turned.
Mat4 At(Vec3 position, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1)) {
    return engine::Trs(position, engine::Euler(euler), scale);
}

// Head geometry, in the head bone's space: a ball of this radius with its centre this high.
constexpr float kHeadRadius = 0.355f;
// The ball reaches from 0.22 - 0.355 = -0.135, below the head bone, up to 0.575. Most headwear is
// placed from that top or from this centre, so changing either number moves the hats along with
// the head.
constexpr float kHeadCentre = 0.22f;
constexpr float kHeadTop = kHeadCentre + kHeadRadius;
constexpr float kArmOut = 0.05f;  // metres out from the arm's joints

// Pieces rigidly bound to one bone each, as a jointed toy is: every piece is given in its bone's
// space and carried into the model's bind pose.
class FigureBuilder {
public:
    // Keeps a reference to the skeleton, not a copy, so the skeleton has to outlive the builder.
    FigureBuilder(const engine::Skeleton& skeleton, FigureDetail detail)
        : m_skeleton(skeleton), m_shadow(detail == FigureDetail::Shadow) {}

    // Segments round a part, along it (a sphere's rings, a capsule's caps) and round a ring's
    // tube: about half as many for the shadow, which the map shows a few texels across.
    int Around(int n) const { return m_shadow ? std::max(4, (n + 1) / 2) : n; }
    // Halves rounding up and stops at 1: for the shadow 7 becomes 4, 3 becomes 2 and 1 stays 1.
    // Around stops at 4 instead, so 11 becomes 6 but 5 becomes 4, which keeps a round part from
    // shrinking to a flat sliver.
    int Along(int n) const { return m_shadow ? std::max(1, (n + 1) / 2) : n; }
    int Tube(int n) const { return m_shadow ? 3 : n; }

    void Body(std::string_view bone, MeshData piece, const Mat4& local = Mat4(1)) {
        Add(m_body, bone, std::move(piece), local);
    }
    void Cloth(std::string_view bone, MeshData piece, const Mat4& local = Mat4(1)) {
        // Cloth gets its colour from the material, so its vertices are painted white; body pieces
        // keep their painted colours and share one white material.
        piece.Paint(Color(1));
        Add(m_cloth, bone, std::move(piece), local);
    }
    // Left and right, mirrored in x.
    void BodyBoth(std::string_view left, std::string_view right, const MeshData& piece,
                  const Mat4& rightLocal) {
        // The caller gives only the right side's placement. Mirroring before and after it moves x
        // = 0.05 to -0.05 and reverses turns about y and z, while the shape itself is not
        // mirrored, so a piece passed here should look the same from left and right.
        Body(right, piece, rightLocal);
        Body(left, piece, Mirror() * rightLocal * Mirror());
    }
    void ClothBoth(std::string_view left, std::string_view right, const MeshData& piece,
                   const Mat4& rightLocal) {
        Cloth(right, piece, rightLocal);
        Cloth(left, piece, Mirror() * rightLocal * Mirror());
    }

    MeshData Done() {
        // Moves the body mesh out, so call this once, after the last piece. The body's index count
        // is read before the cloth is appended because it is where the cloth begins: 900 body and
        // 600 cloth indices give the ranges {0, 900} and {900, 600}. A shadow figure sets no
        // ranges, as one depth pass needs no separate colours.
        MeshData out = std::move(m_body);
        const auto bodyIndices = static_cast<uint32_t>(out.indices.size());
        out.Append(m_cloth);
        if (!m_shadow)
            out.subMeshes = {
                {0, bodyIndices},
                {bodyIndices, static_cast<uint32_t>(out.indices.size()) - bodyIndices}};
        return out;
    }

private:
    static Mat4 Mirror() { return glm::scale(Mat4(1), Vec3(-1, 1, 1)); }

    void Add(MeshData& into, std::string_view bone, MeshData piece, const Mat4& local) {
        // The small parts of a face or a hat lie within the shadow of what they sit on.
        if (m_shadow) {
            // Measured after the local scale, in metres: the catch-light of an eye, 0.034 across,
            // is left out of the shadow, while the eye, 0.17 tall, stays in.
            const Vec3 size = piece.ComputeBounds().Transformed(local).size();
            if (std::max({size.x, size.y, size.z}) < 0.11f) return;
        }
        // The index is stored in one byte below, so the skeleton must have no more than 256 bones.
        const int index = m_skeleton.FindBone(bone);
        // Read from right to left: the piece's own space to the bone's, then the bone's to the
        // model's in the bind pose. Skinning later undoes the bind pose, so vertices have to be
        // stored in model space here.
        const Mat4 m = m_skeleton.bindModelMatrix(index) * local;
        // A negative determinant means that the placement mirrors the piece. The left-hand
        // placements of BodyBoth and ClothBoth mirror twice, which cancels out, so they keep their
        // winding.
        if (glm::determinant(Mat4(local)) < 0) Flip(piece);
        piece.Transform(m);
        piece.boneIndices.assign(piece.positions.size(),
                                 glm::u8vec4(static_cast<uint8_t>(index), 0, 0, 0));
        // Full weight on one bone keeps the piece rigid. Both arrays are sized to the positions,
        // so they stay in step with them when the piece is appended.
        piece.boneWeights.assign(piece.positions.size(), engine::Vec4(1, 0, 0, 0));
        into.Append(piece);
    }
    // A mirrored piece turns inside out; swapping each triangle's winding puts it right again.
    static void Flip(MeshData& piece) {
        for (size_t i = 0; i + 2 < piece.indices.size(); i += 3)
            std::swap(piece.indices[i + 1], piece.indices[i + 2]);
    }

    const engine::Skeleton& m_skeleton;
    const bool m_shadow;
    MeshData m_body, m_cloth;
};

// A rounded limb from its joint down: a lathe a little fatter at the top.
MeshData Limb(float topRadius, float bottomRadius, float length, int segments) {
    // Profile points are radius and height. For an upper arm (0.095, 0.085, 0.2) e is 0.0425: the
    // limb starts 0.035 above its joint, is widest at about -0.021, narrows to 0.085 at -0.1575
    // and closes at -0.21. Running past both joints lets neighbouring limbs overlap, so a bent
    // elbow or knee shows no gap.
    const float e = bottomRadius * 0.5f;
    const Vec2 profile[] = {
        {0, 0.035f}, {topRadius, -e * 0.5f}, {bottomRadius, -length + e}, {0, -length - 0.01f}};
    return kit::Lathe(profile, Color(1), segments, 80);
}

void BuildTorso(FigureBuilder& f, const SkinDesign& d) {
    namespace b = bones;
    // A bean of a body: the trunk on the chest, the seat on the hips.
    const Vec2 trunk[] = {
        {0, -0.24f}, {0.235f, -0.16f}, {0.245f, 0.02f}, {0.17f, 0.21f}, {0, 0.27f}};
    f.Cloth(b::kChest, kit::Lathe(trunk, Color(1), f.Around(9), 60), At(Vec3(0, -0.02f, 0)));
    // Seat and trunk both close to radius 0 at each end, so a bend at the waist shows no open rim.
    const Vec2 seat[] = {{0, 0.12f}, {0.24f, 0.06f}, {0.235f, -0.14f}, {0, -0.22f}};
    f.Cloth(b::kHips, kit::Lathe(seat, Color(1), f.Around(9), 60), At(Vec3(0, -0.02f, 0)));
    // The bib, with a belt under it.
    f.Body(b::kChest, kit::BevelledBox(Vec3(0.27f, 0.22f, 0.06f), 0, pal::Of(d.bib), 0),
           At(Vec3(0, 0.02f, 0.215f), Vec3(-6, 0, 0)));
}

void BuildLimbs(FigureBuilder& f, const SkinDesign& d, Color skin) {
    namespace b = bones;
    // The arms hang a little out from their joints, clear of the round body.
    const Mat4 out = At(Vec3(kArmOut, 0, 0));
    f.ClothBoth(b::kLeftUpperArm, b::kRightUpperArm, Limb(0.095f, 0.085f, 0.2f, f.Around(5)), out);
    f.ClothBoth(b::kLeftLowerArm, b::kRightLowerArm, Limb(0.085f, 0.08f, 0.16f, f.Around(5)), out);
    // Hands are body pieces in the skin colour, so they keep their look when the suit changes.
    f.BodyBoth(b::kLeftHand, b::kRightHand, kit::Sphere(0.095f, skin, f.Around(5), f.Along(3)),
               At(Vec3(kArmOut, -0.05f, 0.005f), Vec3(0), Vec3(0.9f, 1.0f, 1.0f)));
    const Mat4 apart = At(Vec3(0.015f, 0, 0));
    f.ClothBoth(b::kLeftUpperLeg, b::kRightUpperLeg, Limb(0.125f, 0.11f, 0.3f, f.Around(6)), apart);
    f.ClothBoth(b::kLeftLowerLeg, b::kRightLowerLeg, Limb(0.11f, 0.1f, 0.3f, f.Around(6)), apart);
    // Chunky shoes with a pale sole.
    const Color shoe = pal::Of(d.trim);
    // The capsule stands along y and is squashed in z before the turn of 90 degrees lays it along
    // the foot, so the 0.7 ends up as height: the shoe is 0.18 wide and about 0.13 high.
    f.BodyBoth(b::kLeftFoot, b::kRightFoot,
               kit::Capsule(0.09f, 0.3f, shoe, f.Around(6), f.Along(1)),
               At(Vec3(0.015f, -0.03f, 0.05f), Vec3(90, 0, 0), Vec3(1, 1, 0.7f)));
}

void BuildFace(FigureBuilder& f, Color skin, bool eyePatch) {
    namespace b = bones;
    f.Body(b::kHead, kit::Sphere(kHeadRadius, skin, f.Around(11), f.Along(7)),
           At(Vec3(0, kHeadCentre, 0)));
    const Color ink = pal::Of(pal::kInk);
    // Big round eyes looking a little up, with a catch-light each.
    for (float x : {-0.1f, 0.1f}) {
        // Negative x is the figure's left, as in BodyBoth, so the patch goes over the left eye.
        const bool patched = eyePatch && x < 0;
        // Sunk into the ball so that only a shallow cap shows. The eye's centre is at z = 0.31,
        // where the head's surface lies at about 0.333; the flattened eye is 0.068 * 0.55 = 0.037
        // deep on each side and so stands out by some 0.015. A smaller offset in z would bury it.
        const Vec3 eye(x * 1.2f, kHeadCentre + 0.03f, kHeadRadius - 0.045f);
        f.Body(b::kHead, kit::Sphere(patched ? 0.08f : 0.068f, ink, f.Around(6), f.Along(3)),
               At(eye, Vec3(0), Vec3(1, patched ? 0.9f : 1.25f, 0.55f)));
        // The catch-light is shifted the same way on both eyes instead of mirrored, as one light
        // would shine on them.
        if (!patched)
            f.Body(b::kHead, kit::Sphere(0.017f, pal::Of(pal::kCream), f.Around(4), f.Along(2)),
                   At(eye + Vec3(0.02f, 0.03f, 0.03f)));
    }
    // Rosy cheeks and a smile.
    const Color blush = glm::mix(pal::Of(pal::kTomato), skin, 0.45f);
    // x * 160 turns each cheek by 32 degrees to its own side, which lays the flattened ball along
    // the curve of the head.
    for (float x : {-0.2f, 0.2f})
        f.Body(b::kHead, kit::Sphere(0.05f, blush, f.Around(4), f.Along(2)),
               At(Vec3(x, kHeadCentre - 0.05f, kHeadRadius - 0.085f), Vec3(0, x * 160, 0),
                  Vec3(1, 0.6f, 0.35f)));
    // Two short strokes make the smile. The capsule is laid on its side by 90 degrees and tipped
    // by a further 22 towards its side, so the inner ends meet low in the middle and the outer
    // ends rise.
    for (float s : {-1.0f, 1.0f})
        f.Body(
            b::kHead, kit::Capsule(0.016f, 0.085f, ink, f.Around(4), f.Along(1)),
            At(Vec3(0.032f * s, kHeadCentre - 0.1f, kHeadRadius - 0.03f), Vec3(0, 0, 90 + 22 * s)));
}

// Headwear, in the head bone's space.
void BuildHeadwear(FigureBuilder& f, const SkinDesign& d, Color skin) {
    namespace b = bones;
    // In most designs the trim colours the main part of the headwear and the bib its small
    // details, so a hat matches the shoes and the chest.
    const Color trim = pal::Of(d.trim);
    const Color bib = pal::Of(d.bib);
    const Color cream = pal::Of(pal::kCream);
    const float top = kHeadTop;
    // A bowl open at the bottom, as high as it is wide in radius, with its rim the given lift
    // above the head's centre. The radius has to be a little more than kHeadRadius, or the head
    // would show through. The knight's is 0.385 with a lift of 0.11: the rim is at 0.33 and the
    // crown at 0.715, against 0.575 for the bare head.
    auto dome = [&](float radius, float lift, Color c, int segments = 10) {
        const Vec2 profile[] = {{radius, 0},
                                {radius * 0.92f, radius * 0.45f},
                                {radius * 0.6f, radius * 0.85f},
                                {0, radius}};
        f.Body(b::kHead, kit::Lathe(profile, c, f.Around(segments), 80),
               At(Vec3(0, kHeadCentre + lift, 0)));
    };
    // There is no default case, so a Headwear value without a case of its own leaves the head
    // bare.
    switch (d.headwear) {
        case Headwear::Cap:
            dome(kHeadRadius + 0.02f, 0.11f, trim);
            // The peak is a flat disc centred just inside the head, so only its front part shows;
            // the turn of -16 degrees lifts the front edge.
            f.Body(b::kHead, kit::Cylinder(0.17f, 0.03f, trim, f.Around(9)),
                   At(Vec3(0, kHeadCentre + 0.15f, kHeadRadius - 0.04f), Vec3(-16, 0, 0),
                      Vec3(1, 1, 0.75f)));
            f.Body(b::kHead, kit::Sphere(0.035f, bib, f.Around(5), f.Along(3)),
                   At(Vec3(0, top + 0.06f, 0)));
            break;
        case Headwear::BunnyEars:
            for (float s : {-1.0f, 1.0f}) {
                f.Body(b::kHead, kit::Capsule(0.065f, 0.36f, skin, f.Around(7), f.Along(2)),
                       At(Vec3(0.1f * s, top + 0.1f, -0.02f), Vec3(-8, 0, -12 * s),
                          Vec3(1, 1, 0.55f)));
                // The inner ear takes the same tilt as the outer one and sits a little further
                // forward. The outer ear's front is at -0.02 + 0.065 * 0.55, about 0.016, and the
                // inner one's at 0.012 + 0.035 * 0.4 = 0.026, so 0.01 of it shows.
                f.Body(b::kHead,
                       kit::Capsule(0.035f, 0.24f, pal::Tint(pal::kTomato, 0.55f), f.Around(5),
                                    f.Along(1)),
                       At(Vec3(0.1f * s, top + 0.11f, 0.012f), Vec3(-8, 0, -12 * s),
                          Vec3(1, 1, 0.4f)));
            }
            break;
        case Headwear::BearEars:
            for (float s : {-1.0f, 1.0f}) {
                f.Body(b::kHead, kit::Sphere(0.1f, trim, f.Around(8), f.Along(4)),
                       At(Vec3(0.2f * s, top - 0.06f, -0.02f), Vec3(0), Vec3(1, 1, 0.6f)));
                f.Body(
                    b::kHead,
                    kit::Sphere(0.055f, pal::Tint(pal::kTangerine, 0.5f), f.Around(6), f.Along(3)),
                    At(Vec3(0.2f * s, top - 0.06f, 0.035f), Vec3(0), Vec3(1, 1, 0.4f)));
            }
            f.Body(b::kHead,
                   kit::Sphere(0.085f, pal::Tint(pal::kTangerine, 0.6f), f.Around(8), f.Along(4)),
                   At(Vec3(0, kHeadCentre - 0.06f, kHeadRadius - 0.03f), Vec3(0),
                      Vec3(1.2f, 0.8f, 0.7f)));
            // The nose sits on the muzzle: the muzzle ends at about 0.385 in z, and the nose,
            // centred at 0.38, is half sunk into it.
            f.Body(b::kHead, kit::Sphere(0.028f, pal::Of(pal::kInk), f.Around(5), f.Along(3)),
                   At(Vec3(0, kHeadCentre - 0.035f, kHeadRadius + 0.025f)));
            break;
        case Headwear::KnightHelmet:
            dome(kHeadRadius + 0.03f, 0.11f, trim);
            // At the same height as the dome's rim, so the ring covers the open edge.
            f.Body(b::kHead, kit::Torus(kHeadRadius + 0.02f, 0.025f, bib, f.Around(10), f.Tube(3)),
                   At(Vec3(0, kHeadCentre + 0.11f, 0)));
            f.Body(b::kHead, kit::BevelledBox(Vec3(0.04f, 0.12f, 0.05f), 0, trim, 0),
                   At(Vec3(0, kHeadCentre - 0.04f, kHeadRadius + 0.01f)));
            // A plume of three balls, each smaller, higher and further back: radii 0.07, 0.058 and
            // 0.046. The last is 0.092 across and so falls under the size limit for shadows in
            // Add.
            for (int i = 0; i < 3; ++i)
                f.Body(
                    b::kHead,
                    kit::Sphere(0.07f - i * 0.012f, pal::Of(pal::kTomato), f.Around(5), f.Along(3)),
                    At(Vec3(0, top + 0.06f + i * 0.04f, -0.04f - i * 0.07f)));
            break;
        case Headwear::SpaceHelmet:
            f.Body(b::kHead, kit::Torus(0.21f, 0.055f, cream, f.Around(10), f.Tube(3)),
                   At(Vec3(0, -0.02f, 0)));
            // Leaning by 15 degrees, the 0.18 long rod ends 0.09 * sin 15 = 0.023 to the side of
            // its centre and 0.087 above it, at about x = 0.143 and top + 0.117. The ball of the
            // aerial is placed there by hand, so move the two together.
            f.Body(b::kHead, kit::Cylinder(0.012f, 0.18f, pal::Of(pal::kInk), f.Around(5)),
                   At(Vec3(0.12f, top + 0.03f, -0.05f), Vec3(0, 0, -15)));
            f.Body(b::kHead, kit::Sphere(0.045f, bib, f.Around(6), f.Along(3)),
                   At(Vec3(0.145f, top + 0.12f, -0.05f)));
            for (float s : {-1.0f, 1.0f})
                f.Body(b::kHead, kit::Cylinder(0.07f, 0.05f, cream, f.Around(7)),
                       At(Vec3(s * (kHeadRadius + 0.005f), kHeadCentre, 0), Vec3(0, 0, 90)));
            // The pack and its two tanks are bound to the chest, not the head, so they stay on the
            // back when the head turns.
            f.Body(b::kChest, kit::BevelledBox(Vec3(0.32f, 0.34f, 0.16f), 0, cream, 0),
                   At(Vec3(0, 0.04f, -0.25f)));
            f.Body(b::kChest, kit::Cylinder(0.05f, 0.3f, trim, f.Around(8)),
                   At(Vec3(0.09f, 0.04f, -0.33f)));
            f.Body(b::kChest, kit::Cylinder(0.05f, 0.3f, trim, f.Around(8)),
                   At(Vec3(-0.09f, 0.04f, -0.33f)));
            break;
        case Headwear::ChefHat: {
            f.Body(b::kHead, kit::Cylinder(kHeadRadius * 0.82f, 0.14f, cream, f.Around(12)),
                   At(Vec3(0, top - 0.02f, 0)));
            // Five balls 72 degrees apart close the circle. Each has a radius of 0.12 but lies
            // only 0.1 from the axis, so they run into one another as one puffy rim, and the
            // larger ball after them fills the middle.
            for (int i = 0; i < 5; ++i) {
                const float a = i * 72.0f * engine::kDeg2Rad;
                f.Body(b::kHead, kit::Sphere(0.12f, cream, f.Around(5), f.Along(3)),
                       At(Vec3(0.1f * std::cos(a), top + 0.17f, 0.1f * std::sin(a))));
            }
            f.Body(b::kHead, kit::Sphere(0.14f, cream, f.Around(6), f.Along(4)),
                   At(Vec3(0, top + 0.24f, 0)));
            break;
        }
        case Headwear::Mohawk:
            for (int i = 0; i < 5; ++i) {
                // The angle runs over the head from -60 at the back through 0 at the top to 60 at
                // the front. Each spike is placed on the ball at that angle, sunk by 0.02 so its
                // foot leaves no gap, and turned by the same angle to point straight out.
                const float a = (-60 + i * 30.0f) * engine::kDeg2Rad;
                const Vec3 at(0, kHeadCentre + kHeadRadius * std::cos(a) - 0.02f,
                              kHeadRadius * std::sin(a) - 0.02f);
                // The middle spike is the longest: the lengths are 0.15, 0.175, 0.2, 0.175 and
                // 0.15, with trim and bib colours taking turns.
                f.Body(b::kHead,
                       kit::Cone(0.07f, 0.2f - std::abs(i - 2) * 0.025f, i % 2 ? bib : trim,
                                 f.Around(6)),
                       At(at, Vec3(a * engine::kRad2Deg, 0, 0), Vec3(0.45f, 1, 1)));
            }
            break;
        case Headwear::WizardHat: {
            // At 0.07 below its top the head is about 0.21 in radius, so the cone's 0.25 goes
            // round it and the brim's 0.4 hides where they meet.
            f.Body(b::kHead, kit::Cylinder(0.4f, 0.025f, trim, f.Around(14)),
                   At(Vec3(0, top - 0.07f, 0)));
            f.Body(b::kHead, kit::Cone(0.25f, 0.5f, trim, f.Around(10)),
                   At(Vec3(0, top - 0.07f, 0), Vec3(-10, 0, 6)));
            f.Body(b::kHead, kit::Torus(0.245f, 0.025f, bib, f.Around(10), f.Tube(3)),
                   At(Vec3(0, top - 0.04f, 0)));
            f.Body(b::kHead, kit::Sphere(0.045f, bib, f.Around(5), f.Along(3)),
                   At(Vec3(0.05f, top + 0.36f, -0.08f)));
            break;
        }
        case Headwear::HornedHelmet:
            dome(kHeadRadius + 0.025f, 0.11f, pal::Tint(pal::kCobalt, 0.55f));
            f.Body(b::kHead, kit::Torus(kHeadRadius + 0.015f, 0.03f, trim, f.Around(10), f.Tube(3)),
                   At(Vec3(0, kHeadCentre + 0.115f, 0)));
            // The sign of s tips each horn 55 degrees outwards on its own side.
            for (float s : {-1.0f, 1.0f})
                f.Body(b::kHead, kit::Cone(0.06f, 0.24f, cream, f.Around(7)),
                       At(Vec3(s * 0.24f, kHeadCentre + 0.15f, 0), Vec3(0, 0, -s * 55)));
            break;
        case Headwear::CowboyHat:
            f.Body(b::kHead, kit::Cylinder(0.46f, 0.03f, trim, f.Around(16)),
                   At(Vec3(0, top - 0.06f, 0), Vec3(4, 0, 0), Vec3(1, 1, 0.85f)));
            f.Body(b::kHead, kit::Capsule(0.2f, 0.42f, trim, f.Around(10), f.Along(2)),
                   At(Vec3(0, top + 0.02f, 0), Vec3(0), Vec3(1, 0.6f, 0.9f)));
            f.Body(b::kHead, kit::Torus(0.205f, 0.022f, bib, f.Around(10), f.Tube(3)),
                   At(Vec3(0, top - 0.03f, 0), Vec3(0), Vec3(1, 1, 0.9f)));
            // A neckerchief on the chest: the turn of 160 degrees points the cone down and a
            // little forward, and the scale in z flattens it.
            f.Body(b::kChest, kit::Cone(0.14f, 0.2f, bib, f.Around(6)),
                   At(Vec3(0, 0.2f, 0.12f), Vec3(180 - 20, 0, 0), Vec3(1, 1, 0.4f)));
            break;
        case Headwear::Bandana:
            dome(kHeadRadius + 0.015f, 0.1f, trim);
            // The two loose ends of the knot, just behind the back of the head and spread 25
            // degrees to either side.
            for (float s : {-1.0f, 1.0f})
                f.Body(b::kHead, kit::Capsule(0.035f, 0.16f, trim, f.Around(5), f.Along(1)),
                       At(Vec3(0.05f * s, kHeadCentre + 0.1f, -kHeadRadius - 0.01f),
                          Vec3(30, 0, 25 * s)));
            f.Body(b::kHead,
                   kit::Torus(0.035f, 0.009f, pal::Of(pal::kSunflower), f.Around(8), f.Tube(3)),
                   At(Vec3(kHeadRadius + 0.01f, kHeadCentre - 0.09f, 0), Vec3(0, 0, 90)));
            // The strap of the eye patch. BuildFace draws the patch itself whenever the headwear
            // is Bandana, so the two belong together.
            f.Body(b::kHead,
                   kit::Torus(kHeadRadius - 0.005f, 0.008f, pal::Of(pal::kInk), f.Around(10),
                              f.Tube(3)),
                   At(Vec3(0, kHeadCentre + 0.03f, 0), Vec3(-22, 0, 28)));
            break;
        case Headwear::Sprout:
            f.Body(b::kHead,
                   kit::Cylinder(0.015f, 0.12f, pal::Tint(pal::kLime, -0.3f), f.Around(5)),
                   At(Vec3(0, top + 0.05f, 0)));
            // Balls flattened into leaves, with their outer ends drooping by 30 degrees.
            for (float s : {-1.0f, 1.0f})
                f.Body(b::kHead, kit::Sphere(0.1f, pal::Of(pal::kLime), f.Around(7), f.Along(4)),
                       At(Vec3(0.085f * s, top + 0.13f, 0), Vec3(0, 0, -30 * s),
                          Vec3(1, 0.35f, 0.55f)));
            // Petals on a small ring round x = 0.2, z = 0.1, a flower to one side of the head.
            // Each petal is 0.07 across, so the shadow figure goes without them.
            for (int i = 0; i < 5; ++i) {
                const float a = i * 72.0f * engine::kDeg2Rad;
                f.Body(b::kHead, kit::Sphere(0.035f, bib, f.Around(5), f.Along(3)),
                       At(Vec3(0.2f + 0.035f * std::cos(a), kHeadCentre + 0.21f,
                               0.1f + 0.035f * std::sin(a))));
            }
            f.Body(b::kHead, kit::Sphere(0.025f, pal::Of(pal::kSunflower), f.Around(5), f.Along(3)),
                   At(Vec3(0.2f, kHeadCentre + 0.215f, 0.12f)));
            break;
        case Headwear::Shako:
            // The cylinder reaches from 0.07 below the head's top to 0.27 above it. Its radius of
            // 0.23 is more than the head's 0.21 at the lower edge, so the head fills the opening.
            f.Body(b::kHead, kit::Cylinder(0.23f, 0.34f, trim, f.Around(9)),
                   At(Vec3(0, top + 0.1f, 0)));
            f.Body(b::kHead, kit::BevelledBox(Vec3(0.3f, 0.03f, 0.16f), 0, pal::Of(pal::kInk), 0),
                   At(Vec3(0, top - 0.055f, 0.22f), Vec3(-15, 0, 0)));
            f.Body(b::kHead, kit::Torus(0.232f, 0.022f, bib, f.Around(10), f.Tube(2)),
                   At(Vec3(0, top + 0.25f, 0)));
            f.Body(b::kHead,
                   kit::Extrude(std::array<Vec2, 4>{Vec2(0, 0.07f), Vec2(0.06f, 0), Vec2(0, -0.07f),
                                                    Vec2(-0.06f, 0)},
                                0.02f, bib),
                   At(Vec3(0, top + 0.1f, 0.235f)));
            f.Body(b::kHead, kit::Sphere(0.06f, pal::Of(pal::kTomato), f.Around(5), f.Along(3)),
                   At(Vec3(0, top + 0.3f, 0.08f)));
            break;
        case Headwear::Bearskin:
            // Set low on purpose of overlap: 0.62 tall and centred 0.06 above the head's top, its
            // lower quarter metre is sunk into the head and leaves no seam.
            f.Body(b::kHead,
                   kit::Capsule(0.26f, 0.62f, pal::Tint(pal::kInk, -0.3f), f.Around(9), f.Along(2)),
                   At(Vec3(0, top + 0.06f, -0.02f)));
            f.Body(b::kHead,
                   kit::Capsule(0.035f, 0.3f, pal::Of(pal::kTomato), f.Around(5), f.Along(1)),
                   At(Vec3(0.2f, top + 0.05f, 0.05f), Vec3(0, 0, -8)));
            f.Body(b::kHead, kit::Torus(kHeadRadius * 0.8f, 0.012f, bib, f.Around(10), f.Tube(3)),
                   At(Vec3(0, kHeadCentre - 0.05f, 0.05f), Vec3(-70, 0, 0)));
            break;
    }
}

void BuildWindUpKey(FigureBuilder& f, const SkinDesign& d) {
    namespace b = bones;
    const Color brass = pal::Of(d.bib);
    // Epaulettes and a key in the back: a wind-up tin soldier.
    f.BodyBoth(b::kLeftShoulder, b::kRightShoulder, kit::Cylinder(0.09f, 0.04f, brass, f.Around(6)),
               At(Vec3(0.09f, 0.06f, 0)));
    // Laid along z by the turn, the shaft runs from -0.19 to -0.35. The trunk is up to 0.245 in
    // radius, so the near end is hidden inside it and the shaft seems to come out of the back.
    f.Body(b::kChest, kit::Cylinder(0.025f, 0.16f, brass, f.Around(4)),
           At(Vec3(0, 0.04f, -0.27f), Vec3(90, 0, 0)));
    for (float s : {-1.0f, 1.0f})
        f.Body(b::kChest, kit::Torus(0.06f, 0.02f, brass, f.Around(6), f.Tube(3)),
               At(Vec3(0.065f * s, 0.04f, -0.36f), Vec3(0, 0, 90)));
}

const std::vector<SkinDesign>& Contestants() {
    using enum Headwear;
    // Other code keeps pointers and references to these entries, so the list must not change once
    // it is made. A name is also the key of the mesh cache and part of the model path, so it has
    // to be unique across both lists. The first cloth colour is the one a new model wears.
    static const std::vector<SkinDesign> s_skins = {
        {"Rookie",
         {pal::kTangerine, pal::kCobalt, pal::kLime, pal::kGrape},
         pal::kSunflower,
         pal::kCobalt,
         Cap},
        {"Bunny",
         {pal::kSky, pal::kGrape, pal::kTomato, pal::kLime},
         pal::kCream,
         pal::kGrape,
         BunnyEars,
         0.4f},
        {"Bear",
         {pal::kLime, pal::kTangerine, pal::kSky, pal::kTomato},
         pal::kCream,
         pal::kTangerine,
         BearEars,
         -0.3f},
        {"Knight",
         {pal::kCobalt, pal::kTomato, pal::kGrape, pal::kLime},
         pal::kSunflower,
         pal::kSky,
         KnightHelmet},
        {"Astro",
         {pal::kTomato, pal::kSky, pal::kSunflower, pal::kGrape},
         pal::kSunflower,
         pal::kCobalt,
         SpaceHelmet,
         0.2f},
        {"Chef",
         {pal::kTomato, pal::kCobalt, pal::kLime, pal::kSunflower},
         pal::kCream,
         pal::kTomato,
         ChefHat,
         -0.6f},
        {"Punk",
         {pal::kGrape, pal::kTomato, pal::kCobalt, pal::kLime},
         pal::kLime,
         pal::kTomato,
         Mohawk,
         0.1f},
        {"Wizard",
         {pal::kGrape, pal::kCobalt, pal::kTomato, pal::kSky},
         pal::kSunflower,
         pal::kGrape,
         WizardHat},
        {"Viking",
         {pal::kLime, pal::kTangerine, pal::kSky, pal::kGrape},
         pal::kCream,
         pal::kSunflower,
         HornedHelmet,
         0.3f},
        {"Cowboy",
         {pal::kSky, pal::kTomato, pal::kSunflower, pal::kLime},
         pal::kTomato,
         pal::kTangerine,
         CowboyHat,
         -0.2f},
        {"Pirate",
         {pal::kTomato, pal::kCobalt, pal::kLime, pal::kTangerine},
         pal::kCream,
         pal::kTomato,
         Bandana,
         -0.8f},
        {"Sprout",
         {pal::kSunflower, pal::kLime, pal::kSky, pal::kTomato},
         pal::kTangerine,
         pal::kLime,
         Sprout,
         0.5f},
    };
    return s_skins;
}

const std::vector<SkinDesign>& Guards() {
    using enum Headwear;
    constexpr uint32_t kNavy = 0x1F2F6B;
    constexpr uint32_t kBrass = 0xE0A82E;
    // Guards have a single cloth colour. One is the least a design may have, since BuildSkinModel
    // takes the front of the list.
    static const std::vector<SkinDesign> s_skins = {
        {"TinSoldier", {kNavy}, kBrass, kNavy, Shako, 0.2f, true},
        {"TinCaptain", {kNavy}, kBrass, pal::kInk, Bearskin, -0.4f, true},
    };
    return s_skins;
}

Color SkinTone(float tone) {
    const Color light = pal::Tint(pal::kCream, -0.02f);
    const Color dark = pal::Tint(pal::kTangerine, -0.45f);
    const Color mid = glm::mix(pal::Of(pal::kCream), pal::Of(pal::kTangerine), 0.28f);
    // 0 is the middle tone, 1 the lightest and -1 the darkest: 0.5 goes halfway to light and -0.8
    // goes 80 percent of the way to dark. Keep tones within -1 to 1, as the mix runs past its end
    // colours outside that range.
    return tone >= 0 ? glm::mix(mid, light, tone) : glm::mix(mid, dark, -tone);
}

}  // namespace

std::span<const SkinDesign> ContestantSkins() { return Contestants(); }
std::span<const SkinDesign> GuardSkins() { return Guards(); }

const SkinDesign* FindSkin(std::string_view name) {
    // Looks through contestants first, then guards, for an exact match. The result points into the
    // static lists, so it stays good and must not be deleted; an unknown name gives nullptr.
    for (const auto* list : {&Contestants(), &Guards()})
        for (const SkinDesign& d : *list)
            if (d.name == name) return &d;
    return nullptr;
}

MeshData BuildContestantMesh(const SkinDesign& design, FigureDetail detail) {
    // The bone indices written into the mesh come from this skeleton, and BuildSkinModel builds
    // its rig from the same one. The two must agree, or pieces would follow the wrong bones.
    FigureBuilder f(*HumanoidSkeleton(), detail);
    const Color skin = SkinTone(design.skinTone);
    BuildTorso(f, design);
    BuildLimbs(f, design, skin);
    // The eye patch has no field of its own in the design; it comes with the bandana.
    BuildFace(f, skin, design.headwear == Headwear::Bandana);
    BuildHeadwear(f, design, skin);
    if (design.windUpKey) BuildWindUpKey(f, design);
    return f.Done();
}

const std::shared_ptr<engine::Material>& BodyMaterial() {
    // White, so that the colours painted on the pieces show as they are. One material serves all
    // skins.
    static const auto s_material = engine::Material::Toon(Color(1), "Contestant Body");
    return s_material;
}

std::vector<std::shared_ptr<engine::Material>> ClothMaterials(const SkinDesign& design) {
    // One shared material per colour, whichever skins wear it.
    static std::map<uint32_t, std::shared_ptr<engine::Material>> s_cloth;
    std::vector<std::shared_ptr<engine::Material>> out;
    for (uint32_t c : design.cloth) {
        // A colour seen for the first time makes an empty entry here, which the next line fills;
        // 0x1F2F6B gives the name "Cloth 1F2F6B". The result keeps the order of design.cloth, and
        // repeated colours share one material, so changing a material changes each figure that
        // wears it.
        auto& m = s_cloth[c];
        if (!m) m = engine::Material::Toon(pal::Of(c), fmt::format("Cloth {:06X}", c));
        out.push_back(m);
    }
    return out;
}

const std::shared_ptr<engine::Material>& GrayClothMaterial() {
    static const auto s_material = engine::Material::Toon(
        glm::mix(pal::Of(pal::kCream), pal::Of(pal::kInk), 0.45f), "Cloth Gray");
    return s_material;
}

void BuildSkinModel(engine::GameObject& root, const SkinDesign& design) {
    static std::map<std::string, std::shared_ptr<engine::Mesh>, std::less<>> s_meshes, s_shadows;
    // The meshes are built for the first model of a name and shared by later ones, so a second
    // design with the same name would get the first one's figure. The shadow mesh has its own
    // cache under the same key.
    auto& mesh = s_meshes[design.name];
    if (!mesh) mesh = engine::Mesh::Make(BuildContestantMesh(design), design.name);
    auto& shadow = s_shadows[design.name];
    if (!shadow)
        shadow = engine::Mesh::Make(BuildContestantMesh(design, FigureDetail::Shadow),
                                    design.name + " Shadow");

    // Built first, because the pose refers to the rig and the renderer to the pose.
    engine::Rig& rig = engine::Rig::Build(root, HumanoidSkeleton());
    auto& pose = root.AddComponent<RigSkinPose>();
    pose._rig = engine::Ref<engine::Rig>(&rig);
    auto& renderer = root.AddComponent<engine::MeshRenderer>();
    renderer._mesh = mesh;
    renderer._shadowMesh = shadow;
    const auto cloth = ClothMaterials(design);
    // The order must follow the sub-meshes from FigureBuilder::Done: body first, cloth second.
    // kClothSubMesh has to name that second slot, as it tells the skin component which material to
    // swap.
    renderer._materials = {BodyMaterial(), cloth.front()};
    renderer._skin = engine::Ref<engine::SkinPose>(&pose);
    // Animated limbs reach beyond the bind pose, so the bounds need room to spare, or a figure
    // could be culled while part of it is still in view.
    renderer._skinBoundsMargin = 0.9f;
    renderer._outlineWidth = 0.035f;
    auto& animator = root.AddComponent<engine::Animator>();
    // Guards get the contestants' graph here too, since both lists go through this function.
    animator._graph = ContestantGraph();

    auto& skin = root.AddComponent<Game::CharacterSkin>();
    // The component gets the whole list of cloth colours, in design order, with gray as the
    // default beside them.
    skin.skin = cloth;
    skin.defaultSkin = GrayClothMaterial();
    skin._cloth = engine::Ref<engine::MeshRenderer>(&renderer);
    skin._clothMaterialIndex = kClothSubMesh;
    skin._skinOutline = engine::Ref<engine::GameObject>(&root);
}

std::string SkinModelPath(std::string_view name) {
    return fmt::format("Characters/Skins/{}", name);
}

void RegisterSkinModels(engine::Assets& assets) {
    // Each template holds its design by reference, which works because both lists are static. No
    // mesh is built here: that waits until a template's function runs for the first time.
    for (const auto* list : {&Contestants(), &Guards()})
        for (const SkinDesign& d : *list)
            assets.RegisterTemplate(SkinModelPath(d.name),
                                    engine::Template{d.name, [&d](engine::GameObject& root) {
                                                         BuildSkinModel(root, d);
                                                     }});
}

}  // namespace content
