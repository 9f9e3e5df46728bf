#include "game/minigames/glass_bridge/bridge_part.h"

#include "engine/async/scheduler.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/characters/platform_breakable.h"
#include "game/characters/platform_glass.h"

namespace Game {

void BridgePart::OnCreate() {
    if (!glass) glass = gameObject().GetComponent<PlatformGlass>();
}

engine::MeshRenderer* BridgePart::Renderer() {
    if (renderer) return renderer.Get();
    if (!glass) return nullptr;
    if (!glass->current()) glass->GenerateBreakable();
    if (PlatformBreakable* pane = glass->current())
        renderer = pane->gameObject().GetComponent<engine::MeshRenderer>();
    return renderer.Get();
}

void BridgePart::SetColor(engine::Color c) {
    if (m_hinted) return;  // the hint's material stays for the rest of the round
    if (engine::MeshRenderer* r = Renderer(); r && r->sharedMaterial()) r->material().SetColor(c);
}

void BridgePart::SetCollider() {
    isCollider = true;
    if (!glass) return;
    glass->_isBreakable = false;
    glass->GenerateBreakable();  // the pane is solid now: it carries whoever stands on it
}

void BridgePart::StartSetup() { SetColor(kPreview); }

void BridgePart::ResetSetup() { SetColor(initialColor); }

void BridgePart::Break() {
    isBreak = true;
    if (glass) glass->BreakGlass();
}

void BridgePart::Breakable() {
    if (glass) glass->_isBreakable = true;
    Break();
    engine::Transform& self = transform();
    if (!self.children().empty()) self.children().front()->gameObject().SetActive(false);
    // Breaking took the pane's collider; one still standing (a pane not yet made) lets through.
    if (glass && glass->current())
        if (auto* box = glass->current()->gameObject().GetComponent<engine::BoxCollider>())
            box->SetTrigger(true);
}

void BridgePart::RewardHint() {
    engine::Scheduler::Current().StopAllRoutines(*this);
    if (!hitMaterial) return;
    m_hinted = true;
    if (engine::MeshRenderer* r = Renderer()) r->SetSharedMaterial(hitMaterial);
}

void BridgePart::Hint() {
    engine::Scheduler::Current().StopAllRoutines(*this);
    engine::StartRoutine(*this, Flash());
}

engine::Task<> BridgePart::Flash() {
    SetColor(kFlash);
    for (float t = 0; t < kFlashTime;) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        SetColor(glm::mix(kFlash, initialColor, std::min(t / kFlashTime, 1.0f)));
    }
    SetColor(initialColor);
}

// Whoever enters a pane that lets through (a breaking one, or any after the end) breaks it.
void BridgePart::OnTriggerEnterFunc(Character&) {
    if (!isBreak && glass && glass->_isBreakable) Break();
}

}  // namespace Game
