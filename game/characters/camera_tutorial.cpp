#include "game/characters/camera_tutorial.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace Game {

void CameraTutorial::SetBrainOn(bool on) {
    if (!_camera) return;
    if (auto* brain = _camera->gameObject().GetComponent<engine::CameraBrain>())
        brain->SetEnabled(on);
}

engine::Sequence CameraTutorial::FlyOut(engine::Vec3 position, engine::Vec3 eulerAngles) {
    m_sequence.Kill();
    if (_objDeactiveWhenPlay) _objDeactiveWhenPlay->SetActive(false);
    SetBrainOn(false);
    engine::Transform& cam = _camera->transform();
    m_sequence = engine::Tweens::NewSequence();
    m_sequence.SetOwner(*this);
    m_sequence.Append(engine::Tweens::Move(cam, position, _inDuration).SetEase(_inEase));
    m_sequence.Join(engine::Tweens::Rotate(cam, eulerAngles, _inDuration).SetEase(_inEase));
    return m_sequence;
}

engine::Sequence CameraTutorial::Play(const engine::Transform& target) {
    return Play(target.position(), target.eulerAngles());
}

engine::Sequence CameraTutorial::Play(engine::Vec3 position, engine::Vec3 eulerAngles) {
    if (!_camera) return {};
    engine::Transform& cam = _camera->transform();
    const engine::Vec3 startPosition = cam.position();
    const engine::Vec3 startAngles = cam.eulerAngles();
    engine::Sequence s = FlyOut(position, eulerAngles);
    s.AppendInterval(_stopDuration);
    s.Append(engine::Tweens::Move(cam, startPosition, _outDuration).SetEase(_outEase));
    s.Join(engine::Tweens::Rotate(cam, startAngles, _outDuration).SetEase(_outEase));
    s.AppendCallback([this] {
        if (_objDeactiveWhenPlay) _objDeactiveWhenPlay->SetActive(true);
        SetBrainOn(true);
    });
    return s;
}

engine::Sequence CameraTutorial::PlayEnd() {
    if (!_endCamPosition) return {};
    return PlayEnd(_endCamPosition->position(), _endCamPosition->eulerAngles());
}

engine::Sequence CameraTutorial::PlayEnd(engine::Vec3 position, engine::Vec3 eulerAngles) {
    if (!_camera) return {};
    return FlyOut(position, eulerAngles);
}

void CameraTutorial::OnDestroy() { m_sequence.Kill(); }

}  // namespace Game
