// The gameplay cameras of a scene the player plays in: the rendering camera, an orbiting follow
// camera that the look pad turns, and the sniper scope camera of the guard role. It puts the
// follow camera behind the player on every revive and on request, in front of the player for the
// win pose, and swaps between the orbit and the scope when the scope opens or closes. A round may
// also send the follow camera to a place of its choosing (EventCameraForcePosition).
#pragma once

#include "engine/core/ref.h"
#include "framework/core/mono_cached.h"

namespace engine {
class Camera;
class FreeLookCamera;
class Transform;
}  // namespace engine

namespace Game {

class CameraTutorial;
struct Event_Player_Revive;
struct Event_Player_RoleGuar_Scope;
struct EventCameraForcePosition;

class CameraManager final : public DIderazodu::MonoCached {
public:
    // Where the follow camera stands in the player's own space: up and behind, or in front.
    static constexpr engine::Vec3 kBehind{0, 7, -10};
    static constexpr engine::Vec3 kInFront{0, 7, 10};
    static constexpr int kPriorityOn = 10;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::FreeLookCamera> _cineFreeLook;
    engine::Ref<engine::Transform> _sniperCamera;
    engine::Ref<CameraTutorial> _cameraTutorial;
    float rotationSpeed = 100;  // scope degrees a second for each unit of look input
    float yaw = 0, pitch = 0;   // degrees, the scope camera's last angles

    CameraTutorial* cameraTutorial() const;
    engine::Transform& cameraTransform();
    engine::FreeLookCamera* freeLook() const;
    bool scopeOpen() const { return _scopeOpen; }

    // The look input of this frame, already scaled by the controls' gain.
    void UpdateInput(engine::Vec3 input);
    void ResetCamera(const engine::Transform& player);
    void CameraWin(const engine::Transform& player);
    void EnableCamera();
    void DisableCamera();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Place(const engine::Transform& around, engine::Vec3 localPoint);
    void OnPlayerRevive(Event_Player_Revive* e);
    void OnScope(Event_Player_RoleGuar_Scope* e);
    void OnForcePosition(EventCameraForcePosition* e);

    engine::Ref<engine::Transform> _cameraTransform;
    bool _scopeOpen = false;
};

}  // namespace Game
