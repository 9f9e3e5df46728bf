#include "game/characters/camera_manager.h"

#include "engine/camera/free_look_camera.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "framework/bus/static_bus.h"
#include "game/characters/camera_tutorial.h"
#include "game/characters/character.h"
#include "game/characters/character_events.h"
#include "game/shell/events/shell_events.h"

namespace Game {

namespace {
constexpr float kTinyLook = 0.00001f;
constexpr float kMiddleRig = 0.5f;
using ReviveBus = DIderazodu::StaticBus<Event_Player_Revive>;
using ScopeBus = DIderazodu::StaticBus<Event_Player_RoleGuar_Scope>;
using ForceBus = DIderazodu::StaticBus<EventCameraForcePosition>;
}  // namespace

void CameraManager::OnCreate() {
    ReviveBus::Subscribe(ReviveBus::Listener::Bind<&CameraManager::OnPlayerRevive>(this));
    ScopeBus::Subscribe(ScopeBus::Listener::Bind<&CameraManager::OnScope>(this));
    ForceBus::Subscribe(ForceBus::Listener::Bind<&CameraManager::OnForcePosition>(this));
}

void CameraManager::OnDestroy() {
    ReviveBus::Unsubscribe(ReviveBus::Listener::Bind<&CameraManager::OnPlayerRevive>(this));
    ScopeBus::Unsubscribe(ScopeBus::Listener::Bind<&CameraManager::OnScope>(this));
    ForceBus::Unsubscribe(ForceBus::Listener::Bind<&CameraManager::OnForcePosition>(this));
}

CameraTutorial* CameraManager::cameraTutorial() const { return _cameraTutorial.Get(); }
engine::FreeLookCamera* CameraManager::freeLook() const { return _cineFreeLook.Get(); }

engine::Transform& CameraManager::cameraTransform() {
    if (!_cameraTransform) _cameraTransform = &_camera->transform();
    return *_cameraTransform;
}

void CameraManager::UpdateInput(engine::Vec3 input) {
    if (_scopeOpen) {
        if (!_sniperCamera || glm::length(input) < kTinyLook) return;
        const engine::Vec3 angles = _sniperCamera->localEulerAngles();
        const float turn = rotationSpeed * engine::Time::deltaTime();
        yaw = angles.y + input.x * turn;
        pitch = angles.x - input.y * turn;
        _sniperCamera->SetLocalEulerAngles({pitch, yaw, 0});
        return;
    }
    if (!_cineFreeLook) return;
    _cineFreeLook->_xAxis.inputValue = input.x;
    _cineFreeLook->_yAxis.inputValue = input.y;
}

void CameraManager::Place(const engine::Transform& around, engine::Vec3 localPoint) {
    if (_cineFreeLook)
        _cineFreeLook->ForceCameraPosition(around.TransformPoint(localPoint), around.rotation());
}

void CameraManager::ResetCamera(const engine::Transform& player) {
    Place(player, kBehind);
    if (_cineFreeLook) _cineFreeLook->_yAxis.SetValue(kMiddleRig);
}

void CameraManager::CameraWin(const engine::Transform& player) {
    Place(player, kInFront);
    if (_cineFreeLook) _cineFreeLook->_yAxis.SetValue(kMiddleRig);
}

void CameraManager::EnableCamera() {
    if (_cineFreeLook) _cineFreeLook->_priority = kPriorityOn;
}

void CameraManager::DisableCamera() {
    if (_cineFreeLook) _cineFreeLook->_priority = 0;
}

void CameraManager::OnPlayerRevive(Event_Player_Revive* e) {
    if (!e || !e->character) return;
    Place(e->character->transform(), kBehind);
}

void CameraManager::OnForcePosition(EventCameraForcePosition* e) {
    if (!e || !e->Player || !_cineFreeLook) return;
    _cineFreeLook->ForceCameraPosition(e->Player->position() + e->Position, e->Player->rotation());
}

void CameraManager::OnScope(Event_Player_RoleGuar_Scope* e) {
    if (!e) return;
    _scopeOpen = e->open;
    if (_camera) _camera->gameObject().SetActive(!_scopeOpen);
    if (_cineFreeLook) _cineFreeLook->gameObject().SetActive(!_scopeOpen);
    if (!_sniperCamera) return;
    _sniperCamera->gameObject().SetActive(_scopeOpen);
    if (_scopeOpen) {
        if (_camera) _sniperCamera->SetRotation(_camera->transform().rotation());
    } else {
        _sniperCamera->SetLocalRotation(engine::kIdentity);
    }
}

}  // namespace Game
