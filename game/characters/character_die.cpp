#include "game/characters/character_die.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_manager.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/player.h"
#include "game/characters/player_gui.h"
#include "sdk/remote_config.h"

namespace Game {

namespace {
constexpr int kCombatLayer = 1;
constexpr int kModelRootIndex = 1;  // the skin model, after the number label
}  // namespace

void CharacterDie::Start() {
    _character = gameObject().GetComponent<Character>();
    if (!_character) return;
    _character->eventDie.Add(DIderazodu::Delegate<>::Bind<&CharacterDie::OnDie>(this));
    _character->eventRevive.Add(DIderazodu::Delegate<>::Bind<&CharacterDie::OnRevive>(this));
}

void CharacterDie::OnDestroy() {
    if (!_character) return;
    _character->eventDie.Remove(DIderazodu::Delegate<>::Bind<&CharacterDie::OnDie>(this));
    _character->eventRevive.Remove(DIderazodu::Delegate<>::Bind<&CharacterDie::OnRevive>(this));
}

engine::GameObject* CharacterDie::PlayerControls() const {
    engine::Transform* parent = transform().parent();
    Player* player = parent ? parent->gameObject().GetComponent<Player>() : nullptr;
    PlayerGUI* gui = player ? player->gui() : nullptr;
    return gui ? &gui->gameObject() : nullptr;
}

void CharacterDie::OnDie() {
    if (engine::GameObject* controls = PlayerControls()) {
        controls->SetActive(false);
        m_hidControls = true;
    }
    if (CharacterAnimator* animator = _character->animator()) {
        if (engine::Animator* a = animator->animator()) a->SetLayerWeight(kCombatLayer, 0);
        animator->PlayDie();
    }
    // Builds past the remote app version let the body fall on under physics.
    if (!Tavrin::RemoteConfig::CONFIG().IsUpAppVersion())
        if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
    if (_sfx.empty()) return;
    const auto& pick =
        _sfx[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(_sfx.size())))];
    if (!pick) return;
    if (auto* sound = DIderazodu::AudioManager::Play(*pick))
        sound->transformCached().SetPosition(transform().position());
}

void CharacterDie::OnRevive() {
    // A player revived in the round (not by reloading it) needs its controls back.
    if (m_hidControls)
        if (engine::GameObject* controls = PlayerControls()) controls->SetActive(true);
    m_hidControls = false;
    if (_objRagdoll) {
        engine::Destroy(*_objRagdoll);
        _objRagdoll.Reset();
    }
    if (!_objRootCached && transform().childCount() >= 2)
        _objRootCached = &transform().GetChild(kModelRootIndex).gameObject();
    if (_objRootCached) _objRootCached->SetActive(true);
}

}  // namespace Game
