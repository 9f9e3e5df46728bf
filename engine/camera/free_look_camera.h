// The orbiting follow camera: it circles its follow target on a horizontal axis (a heading in
// degrees) and climbs through three rings, top, middle and bottom, on a vertical axis (0 the
// bottom ring, 0.5 the middle, 1 the top), always looking at its target. The point it orbits
// lags the target by a damping time, and a sphere swept from the target keeps it on this side of
// walls: it pulls in at once and eases back out when the way is clear.
#pragma once

#include <array>
#include <cstdint>

#include "engine/camera/orbital_axis.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/physics.h"

namespace engine {

// One ring of the orbit: its height above the target and its radius around it.
struct OrbitRig {
    float _height = 2;  // metres
    float _radius = 5;  // metres
};

// The orbit places it, so the body and follow offset of a virtual camera do not apply; it always
// aims at its look-at target, or at its follow target when it has none.
class FreeLookCamera final : public VirtualCamera {
public:
    enum Rig { kTop = 0, kMiddle = 1, kBottom = 2 };

    FreeLookCamera();

    OrbitalAxis _xAxis;  // heading, degrees: 0 stands on the world's -z side of the target
    OrbitalAxis _yAxis;  // 0 bottom ring, 0.5 middle, 1 top
    std::array<OrbitRig, 3> _rigs{{{7, 5}, {3.5f, 8}, {0.6f, 5}}};
    float _damping = 0.2f;  // seconds for the orbit's centre to catch up with the target

    bool _avoidWalls = true;
    uint32_t _wallMask = kAllLayers;  // what counts as a wall; leave out the target's own layer
    float _wallRadius = 0.25f;        // metres: the camera's own size against walls
    float _wallRecoveryTime = 0.6f;   // seconds to ease back out once the way is clear

    // Height and radius of the orbit at a value of the vertical axis, the rings blended.
    OrbitRig RigAt(float verticalValue) const;
    // The offset from the orbit's centre at a heading and vertical value.
    Vec3 OrbitOffset(float heading, float verticalValue) const;
    // How far in from its orbit a wall holds it now, metres (0 when clear).
    float wallPullIn() const { return m_pullIn; }

    // Turns the axes so that the camera stands as near as the orbit allows to the position, and
    // puts it there at once; without a follow target it takes the pose as it is.
    void ForceCameraPosition(Vec3 position, Quat rotation) override;
    // Straight behind the follow target's heading at a vertical value, at once.
    void PlaceBehindTarget(float verticalValue = 0.5f);

protected:
    void ComputeState(CameraState& state, float dt, bool previousValid) override;

private:
    Vec3 LookPoint() const;
    float WallDistance(Vec3 origin, Vec3 toCamera, float distance) const;

    Vec3 m_centre{0};
    float m_pullIn = 0;  // metres
};

}  // namespace engine
