// A virtual camera: a pose and lens that a brain on a real camera may take over. The body places
// it (where it stands) and the aim turns it (where it looks), each following targets with
// damping. Among the enabled ones the highest priority is live, the latest enabled winning ties.
#pragma once

#include <cstdint>

#include "engine/camera/camera_state.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class Transform;

enum class CameraBody {
    Fixed,   // stays where its transform is
    Follow,  // keeps an offset from the follow target
};

// Where a follow offset is measured: along the world's axes, or the target's own.
enum class FollowSpace { World, Target };

enum class CameraAim {
    None,    // keeps its transform's rotation
    LookAt,  // turns to face the look-at target
};

class VirtualCamera : public Component {
public:
    int _priority = 10;
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    CameraLens _lens;

    CameraBody _body = CameraBody::Fixed;
    Vec3 _followOffset{0, 2, -6};  // metres
    FollowSpace _followSpace = FollowSpace::World;
    float _followDamping = 0.5f;  // seconds to close nearly all of a gap; 0 keeps up at once

    CameraAim _aim = CameraAim::None;
    Vec3 _lookAtOffset{0};     // metres, added to the look-at target's position in the world
    float _aimDamping = 0.2f;  // seconds, as the follow damping

    // The pose and lens it last computed; also what its transform holds.
    const CameraState& state() const { return m_state; }
    // Higher ones that are enabled later win ties of priority.
    uint64_t activationStamp() const { return m_activation; }

    // Puts it at a pose at once, with no damping toward it on the next frame.
    virtual void ForceCameraPosition(Vec3 position, Quat rotation);
    // Forgets the damping history: the next update goes straight to where it wants to be.
    void ResetDamping() { m_previousValid = false; }

    // Run by the brains once a frame, with their own time step (seconds).
    void UpdateCamera(float dt);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Where the body and aim would put it this frame, given where it stands.
    virtual void ComputeState(CameraState& state, float dt, bool previousValid);

    // The share of a gap that damping closes in dt: all of it when damping is 0.
    static float DampFactor(float damping, float dt);
    void PlaceAim(CameraState& state, float dt, bool previousValid) const;

private:
    CameraState m_state;
    bool m_previousValid = false;
    uint64_t m_activation = 0;
};

}  // namespace engine
