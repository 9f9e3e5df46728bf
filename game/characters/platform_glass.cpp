/*
 * Keeps one pane in _current and listens to its break event for the sound. GenerateBreakable can
 * be called again at any time: it replaces a broken or absent pane and only resets the pose and
 * trigger state of a whole one.
 */
#include "game/characters/platform_glass.h"

#include "engine/physics/collider.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_manager.h"
#include "framework/extensions/extensions_array.h"
#include "game/characters/platform_breakable.h"

namespace Game {

PlatformBreakable* PlatformGlass::current() const { return _current.Get(); }

void PlatformGlass::Start() {
    if (auto* pane = gameObjectCached().GetComponentInChildren<PlatformBreakable>()) {
        _current = pane;
        Watch(*pane);
    }
    // A pane found above is unbroken at this point, so it is kept and merely set up; with none
    // found, one is made from the template.
    GenerateBreakable();
}

void PlatformGlass::Watch(PlatformBreakable& pane) {
    pane.onBreak.Add(DIderazodu::Delegate<>::Bind<&PlatformGlass::OnGlassBreak>(this));
}

void PlatformGlass::GenerateBreakable() {
    if (_current && _current->isBroken) {
        engine::Destroy(_current->gameObject());
        _current = nullptr;
    }
    if (!_current) {
        if (!_prefab) return;
        engine::GameObject& copy = engine::Instantiate(*_prefab, &transformCached());
        auto* pane = copy.GetComponentInChildren<PlatformBreakable>();
        if (!pane) return;
        _current = pane;
        Watch(*pane);
    }
    engine::Transform& pane = _current->transform();
    pane.SetLocalScale(engine::Vec3(1));
    pane.SetLocalPosition(engine::Vec3(0));
    // As a trigger the pane breaks through its OnTriggerEnter; otherwise the box stays solid and
    // can be stood on.
    if (auto* box = _current->gameObject().GetComponent<engine::BoxCollider>())
        box->SetTrigger(_isBreakable);
}

void PlatformGlass::OnGlassBreak() {
    if (_sfxBroken.empty()) return;
    if (const auto& sound = DIderazodu::ExtensionsArray::GetRandom(_sfxBroken))
        DIderazodu::AudioManager::Play(*sound, false);
}

void PlatformGlass::BreakGlass() {
    // This test keeps the two extra sounds below from playing again on a pane already broken.
    if (!_current || _current->isBroken) return;
    _current->breakWindow();
    // breakWindow has raised onBreak once, this raises it again, and the direct call below adds
    // the third sound. Other listeners of onBreak therefore hear two events for this break.
    _current->TriggerBreakEvent();
    OnGlassBreak();
}

}  // namespace Game
