// BridgePart: one pane of the bridge. A pane is either safe glass, made solid when the bridge is
// built and shown green during the preview, or breaking glass that lets through and shatters
// under whoever steps on it. At the end of the round every pane breaks.
#pragma once

#include "engine/async/task.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/mono_cached.h"
#include "game/characters/character_collidable.h"

namespace Game {

class PlatformGlass;

class BridgePart final : public DIderazodu::MonoCached, public ICharacterCollidable {
public:
    static constexpr engine::Color kPreview{0, 1, 0, 0.75f};  // the safe panes' translucent green
    static constexpr engine::Color kFlash{0, 1, 0, 0.15f};
    static constexpr float kFlashTime = 0.75f;  // seconds back to the normal colour

    engine::Ref<engine::MeshRenderer> renderer;     // found on the glass's pane when unset
    engine::Ref<PlatformGlass> glass;               // on the same object when unset
    std::shared_ptr<engine::Material> hitMaterial;  // shown on safe panes once boosted
    engine::Color initialColor{1};
    bool isCollider = false;  // made solid: the safe pane of its row
    bool isBreak = false;

    void SetCollider();
    void StartSetup();
    void ResetSetup();
    void Breakable();
    void Break();
    void RewardHint();
    // A green flash that fades back to the normal colour.
    void Hint();

    void OnCreate() override;

    void OnCollisionEnterFunc(Character&) override {}
    void OnCollisionExitFunc(Character&) override {}
    void OnTriggerEnterFunc(Character& character) override;
    void OnTriggerExitFunc(Character&) override {}

private:
    engine::MeshRenderer* Renderer();
    void SetColor(engine::Color c);
    engine::Task<> Flash();

    bool m_hinted = false;
};

}  // namespace Game
