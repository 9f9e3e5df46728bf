/*
 * Passes outside events on to the parts of the player's contestant. Booster events arrive over the
 * bus from OnCreate to OnDestroy, while deaths and revives come from the Character's own events,
 * joined in Start, and go out again as bus events. The rest are direct calls that the rounds make.
 * The linked parts are optional, so each is tested before use and a scene may leave some unset.
 */
#include "game/characters/player.h"

#include "engine/async/scheduler.h"
#include "engine/physics/character_motor.h"
#include "engine/ui/text.h"
#include "framework/bus/static_bus.h"
#include "framework/device/vibration.h"
#include "game/characters/camera_manager.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_events.h"
#include "game/characters/character_kc.h"
#include "game/characters/character_renderer.h"
#include "game/characters/player_control.h"
#include "game/characters/player_gui.h"
#include "game/shell/boosters/booster_config.h"
#include "game/shell/config/factory_character.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/events/shell_events.h"
#include "sdk/remote_config.h"

namespace Game {

namespace {
using BoosterBus = DIderazodu::StaticBus<Event_Booster>;
using DIderazodu::Vibration::Vibration;
using DIderazodu::Vibration::VibrationType;

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

Character* Player::character() const { return _character.Get(); }
CameraManager* Player::cameraManager() const { return _cameraManager.Get(); }
PlayerGUI* Player::gui() const { return _gui.Get(); }
PlayerControl* Player::control() const { return _control.Get(); }
engine::GameObject* Player::aim() const { return _aim.Get(); }

// Builds that the remote config counts as past its app version keep the skin's colour; the others
// get the first one.
SkinColorRule Player::skinColorRule() const {
    return Tavrin::RemoteConfig::CONFIG().IsUpAppVersion() ? SkinColorRule::Keep
                                                           : SkinColorRule::First;
}

void Player::OnCreate() {
    MonoSingleton::OnCreate();
    BoosterBus::Subscribe(BoosterBus::Listener::Bind<&Player::OnBooster>(this));
}

void Player::OnDestroy() {
    BoosterBus::Unsubscribe(BoosterBus::Listener::Bind<&Player::OnBooster>(this));
    MonoSingleton::OnDestroy();
}

void Player::Start() {
    if (_character) {
        _character->eventRevive.Add(DIderazodu::Delegate<>::Bind<&Player::OnCharacterRevive>(this));
        _character->eventDie.Add(DIderazodu::Delegate<>::Bind<&Player::OnCharacterDie>(this));
    }
    // The saved role counts only in the lobby and in challenges. In any other scene the contestant
    // starts dressed as a player, even if the saved role is the guard.
    if (isLobby || DataMainGame::isChallenge())
        SetRenderer();
    else
        SetRendererRolePlayer();
}

void Player::Update() {
    if (_gui && _character)
        if (CharacterKC* kc = _character->controller()) _gui->SetJetPackFuel(kc->jetPackFuel());
}

void Player::ShowAimButton(bool on) {
    if (_gui) Show(_gui->_objAim, on);
}

void Player::SetRenderer() {
    if (!_character) return;
    CharacterRenderer* renderer = _character->rendererComp();
    switch (DataMainGame::role()) {
        case GameModeRole::Guar:
            if (auto* skin = FactoryCharacter::GetGuarSkinCurrent(); skin && renderer)
                renderer->LoadSkin(*skin);
            // In the lobby the button is left as it is, since the guard's skin is only on show
            // there.
            if (!isLobby) ShowAimButton(true);
            break;
        case GameModeRole::Player:
            // Only the Player role writes the number; it then falls through to share the equipped
            // skin and the hidden aim button with Empty.
            if (_character->charId) _character->charId->SetText(kNumber);
            [[fallthrough]];
        case GameModeRole::Empty:
            if (auto* skin = FactoryCharacter::GetSkinCurrent(); skin && renderer)
                renderer->LoadSkin(*skin);
            ShowAimButton(false);
            break;
        default: break;
    }
}

void Player::SetRendererRolePlayer() {
    if (!_character) return;
    if (_character->charId) _character->charId->SetText(kNumber);
    if (auto* skin = FactoryCharacter::GetSkinCurrent(); skin && _character->rendererComp())
        _character->rendererComp()->LoadSkin(*skin);
    ShowAimButton(false);
}

// Dresses the contestant as a guard whatever the saved role is, and shows the aim button without
// the lobby test that SetRenderer makes.
void Player::SetRendererRoleGuar() {
    if (!_character) return;
    if (auto* skin = FactoryCharacter::GetGuarSkinCurrent(); skin && _character->rendererComp())
        _character->rendererComp()->LoadSkin(*skin);
    ShowAimButton(true);
}

void Player::OnBooster(Event_Booster* e) {
    if (!e || !_character) return;
    // The end of a booster is handled before config is looked at, so an ending event needs no
    // config; a starting one without it is ignored.
    if (!e->isActive) {
        if (_gui) _gui->SetJump();
        _character->DeactiveBooster();
        return;
    }
    if (!e->config) return;
    const BoosterType type = e->config->type();
    // The contestant gets the booster whatever its type; the switch below adds only the controls
    // or the effect that go with it, and other types need neither.
    _character->ActiveBooster(type);
    switch (type) {
        case BoosterType::JetPack:
            if (_gui) _gui->SetJetpack();
            break;
        case BoosterType::Shoes:
            if (_gui) _gui->SetJump();
            break;
        case BoosterType::Speed: Show(vfxSpeed, true); break;
        case BoosterType::Strength: Show(vfxStrength, true); break;
        default: break;
    }
}

void Player::OnCharacterDie() {
    // The event goes out before the aim mark is hidden, so listeners still see the mark as it was
    // at the moment of death.
    DIderazodu::StaticBus<Event_Player_Die>::Post(Event_Player_Die(_character.Get()));
    Show(_aim, false);
}

void Player::OnCharacterRevive() {
    DIderazodu::StaticBus<Event_Player_Revive>::Post(Event_Player_Revive(_character.Get()));
}

// Switches off both the motor and the controller that drives it, then zeroes the animator's
// forward speed so that a running contestant is not left with its last value. The on-screen
// controls are not touched.
void Player::FreezeCharacter() {
    if (!_character) return;
    if (auto* motor = _character->motor()) motor->SetEnabled(false);
    if (auto* kc = _character->controller()) kc->SetEnabled(false);
    if (auto* animator = _character->animator()) animator->SetVelocityZ(0);
}

// Does more than undo FreezeCharacter: it also sets the camera back on the contestant and enables
// the input mapping, which SetEnabled(false) may have turned off.
void Player::DeFreezeCharacter() {
    if (!_character) return;
    if (auto* motor = _character->motor()) motor->SetEnabled(true);
    if (auto* kc = _character->controller()) kc->SetEnabled(true);
    if (_cameraManager) _cameraManager->ResetCamera(_character->transform());
    if (_control) _control->SetEnabled(true);
}

void Player::SetTarget() {
    Show(_aim, true);
    // The rest runs as a routine of this component, so the caller gets control back without
    // waiting for the death.
    engine::StartRoutine(*this, Caught());
}

engine::Task<> Player::Caught() {
    if (_character)
        if (auto* renderer = _character->rendererComp()) renderer->SetOutLine();
    Vibration::Vibrate(VibrationType::ImpactMedium);
    co_await engine::Seconds(kCaughtDelay);
    // The contestant is tested again because it may have gone during the half second of waiting.
    if (_character) _character->Kill();
}

void Player::PlayerWin() {
    // Freezing comes before the win animation, so the speed is already zero when PlayWin starts
    // and the contestant cannot walk out of the shot.
    FreezeCharacter();
    if (!_character) return;
    if (_cameraManager) _cameraManager->CameraWin(_character->transform());
    if (auto* animator = _character->animator()) animator->PlayWin();
    for (const auto& c : confetti) Show(c, true);
}

// Switches off the objects of the contestant and the interface but only the component of the input
// mapping. The Player's own object is not switched here, so a later call with true can bring them
// back.
void Player::SetEnabled(bool enabled) {
    if (_character) _character->gameObject().SetActive(enabled);
    if (_gui) _gui->gameObject().SetActive(enabled);
    if (_control) _control->SetEnabled(enabled);
}

}  // namespace Game
