/*
 * Keeps each transform's local pose as the source and derives world values from it through the
 * parent chain. Setters of a single pose end in SetLocal, which on a real change marks the whole
 * subtree dirty and gives each transform in it a new version; the world matrix is rebuilt when
 * localToWorld is next asked for. World setters first convert their input into the parent's space.
 * Parenting and sibling order edit the list that holds the transform: its parent's children or its
 * scene's roots.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
uint64_t s_versionCounter = 0;

// The inverse of a transform's matrix, which is affine: its 3x3 part inverted, the translation
// taken back through that. It survives zero scale: a flattened axis maps back to zero instead of
// infinity.
Mat4 SafeInverse(const Mat4& m) {
    const Mat3 basis{m};
    Mat3 inv{0};
    // For perpendicular axes the determinant's size is the product of the scales, so a uniform
    // scale of 0.00001 gives 1e-15 and takes the other branch. That still inverts it, since each
    // squared length, 1e-10, passes the test there.
    if (std::abs(glm::determinant(basis)) > 1e-12f) {
        inv = glm::inverse(basis);
    } else {
        // Dividing a column by its squared length and transposing inverts a matrix with
        // perpendicular columns. With scale (2, 0, 1) the lengths become 1/2, 0 and 1.
        for (int i = 0; i < 3; ++i)
            if (const float scale2 = glm::dot(basis[i], basis[i]); scale2 > 1e-24f)
                inv[i] = basis[i] / scale2;
        inv = glm::transpose(inv);
    }
    Mat4 out(inv);
    out[3] = Vec4(-(inv * Vec3(m[3])), 1);
    return out;
}
}  // namespace

uint64_t Transform::latestVersion() { return s_versionCounter; }

void Transform::MarkDirty() {
    // A subtree is clean or dirty as a whole only from its top; walk it every time because a
    // child's own version must move too.
    m_dirty = true;
    m_version = ++s_versionCounter;
    for (Transform* c : m_children) c->MarkDirty();
}

// A set that changes nothing leaves the versions alone, so that what caches by them (the physics
// world's view of the transforms, matrices) stays valid.
void Transform::SetLocalPosition(Vec3 p) { SetLocal(p, m_localRotation, m_localScale); }
void Transform::SetLocalRotation(Quat r) {
    // Normalized before it is stored, as rotation() multiplies the local rotations without
    // correcting their length.
    SetLocal(m_localPosition, glm::normalize(r), m_localScale);
}
void Transform::SetLocalScale(Vec3 s) { SetLocal(m_localPosition, m_localRotation, s); }
void Transform::SetLocalPose(Vec3 p, Quat r) { SetLocal(p, glm::normalize(r), m_localScale); }

void Transform::SetLocal(Vec3 p, Quat r, Vec3 s) {
    if (p == m_localPosition && r == m_localRotation && s == m_localScale) return;
    m_localPosition = p;
    m_localRotation = r;
    m_localScale = s;
    MarkDirty();
}

const Mat4& Transform::localToWorld() const {
    if (m_dirty) {
        const Mat4 local = Trs(m_localPosition, m_localRotation, m_localScale);
        // The recursion ends at the first clean ancestor. That is enough because MarkDirty reaches
        // the whole subtree, so nothing above a clean transform is dirty.
        m_world = m_parent ? m_parent->localToWorld() * local : local;
        m_dirty = false;
    }
    return m_world;
}

Mat4 Transform::worldToLocal() const { return SafeInverse(localToWorld()); }

Quat Transform::rotation() const {
    Quat r = m_localRotation;
    // Built from the local rotations and not from the matrix, so zero or negative scale can't
    // distort it.
    for (const Transform* p = m_parent; p; p = p->m_parent) r = p->m_localRotation * r;
    return r;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = m_localScale;
    // Multiplied axis by axis, ignoring rotation between the levels: (2, 1, 1) under (3, 1, 1)
    // gives (6, 1, 1).
    for (const Transform* p = m_parent; p; p = p->m_parent) s *= p->m_localScale;
    return s;
}

void Transform::SetPosition(Vec3 p) {
    SetLocal(m_parent ? Vec3(m_parent->worldToLocal() * Vec4(p, 1)) : p, m_localRotation,
             m_localScale);
}

void Transform::SetRotation(Quat r) {
    SetLocal(m_localPosition, glm::normalize(m_parent ? glm::inverse(m_parent->rotation()) * r : r),
             m_localScale);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat r) {
    // Both parts go through one SetLocal, so the subtree is walked once instead of twice.
    SetLocal(m_parent ? Vec3(m_parent->worldToLocal() * Vec4(p, 1)) : p,
             glm::normalize(m_parent ? glm::inverse(m_parent->rotation()) * r : r), m_localScale);
}

void Transform::Translate(Vec3 d, bool worldSpace) {
    // Distances are in world units either way: the local case turns d but doesn't scale it, so a
    // step of 1 under scale 2 still moves 1.
    if (worldSpace)
        SetPosition(position() + d);
    else
        SetPosition(position() + TransformDirection(d));
}

void Transform::Rotate(Vec3 e, bool worldSpace) {
    // The side of the product picks the space: on the left the turn is about world axes, on the
    // right about the object's own.
    if (worldSpace)
        SetRotation(Euler(e) * rotation());
    else
        SetLocalRotation(m_localRotation * Euler(e));
}

void Transform::RotateAround(Vec3 point, Vec3 ax, float degrees) {
    const Quat q = AngleAxis(degrees, ax);
    SetPositionAndRotation(point + q * (position() - point), q * rotation());
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    const Vec3 d = target - position();
    // A target at the object's own position gives no direction, so the rotation is left alone.
    if (glm::dot(d, d) > kEpsilon) SetRotation(LookRotation(d, up));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

std::vector<Transform*>& Transform::SiblingList() {
    // The answer depends on the parent and the scene, so fetch it again after changing either, as
    // SetParent does.
    return m_parent ? m_parent->m_children : gameObject().scene().m_roots;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // Checked before anything is altered; a loop of parents would make every walk up the chain
    // endless.
    for (Transform* p = parent; p; p = p->m_parent)
        if (p == this) throw std::invalid_argument("a transform can't be parented under itself");
    // Read while the old parent is still linked; after the change these would answer for the new
    // one.
    const Vec3 wp = position();
    const Quat wr = rotation();
    const Vec3 ws = lossyScale();

    auto& old = SiblingList();
    old.erase(std::find(old.begin(), old.end(), this));
    Scene* scene = parent ? &parent->gameObject().scene() : &gameObject().scene();
    m_parent = parent;
    if (scene != &gameObject().scene()) gameObject().MoveToScene(*scene);
    SiblingList().push_back(this);

    if (worldPositionStays) {
        m_localPosition = parent ? Vec3(parent->worldToLocal() * Vec4(wp, 1)) : wp;
        m_localRotation = glm::normalize(parent ? glm::inverse(parent->rotation()) * wr : wr);
        const Vec3 ps = parent ? parent->lossyScale() : Vec3{1};
        // World scale 6 under a parent scale of 3 becomes 2; under a flattened axis no local scale
        // could restore it, so 0 is stored.
        for (int i = 0; i < 3; ++i) m_localScale[i] = ps[i] != 0 ? ws[i] / ps[i] : 0.0f;
    }
    // Needed even when the local pose is unchanged, because the new parent alone changes the world
    // matrix.
    MarkDirty();
    gameObject().UpdateActiveInHierarchy();
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("child index " + std::to_string(index) + " of " +
                                std::to_string(childCount()));
    return *m_children[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    // Goes down one level per part and takes the first child of that name without turning back. An
    // empty path gives this transform itself.
    const Transform* t = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->m_children)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    auto& list = const_cast<Transform*>(this)->SiblingList();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the removal, so in a list of 4 an index of 9 becomes 3, the last place.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

}  // namespace engine
