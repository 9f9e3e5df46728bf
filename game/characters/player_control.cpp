/*
 * Wires the GUI's look pad and buttons to callbacks and hands the gathered input on once a frame.
 * The callbacks write the action flags and the look deltas; Update joins the flags with the
 * joystick axes and the camera's rotation in one input struct for the character's controller.
 * LateUpdate scales the look delta for the camera manager and clears it. The aim button works at
 * once and, through canMove, holds back the hand-over to the controller while the scope is open.
 */
#include "game/characters/player_control.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/floating_joystick.h"
#include "framework/bus/static_bus.h"
#include "game/characters/camera_manager.h"
#include "game/characters/character.h"
#include "game/characters/character_events.h"
#include "game/characters/character_kc.h"
#include "game/characters/player.h"
#include "game/characters/player_gui.h"
#include "game/shell/ui/ui_pointer_events.h"

namespace Game {

namespace {
template <class T>
T* On(engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}
}  // namespace

// A missing player or GUI ends the wiring early. The death handler is added before the GUI is
// asked for, so it works without one.
void PlayerControl::Start() {
    _useMobileControl = true;
    if (!_player) _player = gameObject().GetComponent<Player>();
    if (!_player) return;
    if (Character* character = _player->character())
        character->eventDie.Add(DIderazodu::Delegate<>::Bind<&PlayerControl::OnCharacterDie>(this));
    PlayerGUI* gui = _player->gui();
    if (!gui) return;
    if (auto* look = On<UIPointerDrag>(gui->objLook())) {
        look->eventDrag.Connect(this, [this](engine::PointerEventData& e) { OnLookDrag(e); });
        look->eventDragEnd.Connect(this, [this](engine::PointerEventData& e) { OnLookDragEnd(e); });
    }
    if (auto* action = On<engine::Button>(gui->objAction())) {
        action->onPress.Connect(this, [this] { OnActionDown(); });
        action->onRelease.Connect(this, [this] { OnActionUp(); });
    }
    if (auto* aim = On<engine::Button>(gui->objAim()))
        aim->onPress.Connect(this, [this] { OnAimDown(); });
}

void PlayerControl::OnCharacterDie() { _input.Reset(); }

void PlayerControl::OnLookDrag(engine::PointerEventData& e) {
    // A drag of 200 units gives 200 / 400 = 0.5 inch, which LateUpdate turns into a look input of
    // 0.5 * 20 = 10.
    _inputLookX = e.delta.x / kFallbackDpi;
    _inputLookY = e.delta.y / kFallbackDpi;
}

void PlayerControl::OnLookDragEnd(engine::PointerEventData&) { _inputLookX = _inputLookY = 0; }

void PlayerControl::OnActionDown() {
    _inputActionDown = true;
    _inputActionConsumed = false;
}

void PlayerControl::OnActionUp() { _inputActionDown = false; }

void PlayerControl::OnAimDown() {
    PlayerGUI* gui = _player ? _player->gui() : nullptr;
    if (!gui) return;
    const bool open = !gui->aimOpen();
    DIderazodu::StaticBus<Event_Player_RoleGuar_Scope>::Post(Event_Player_RoleGuar_Scope(open));
    gui->SetAim(open);
    // Read back from the GUI instead of taken from `open`: with no scope object aimOpen() stays
    // false, and the character keeps moving.
    canMove = !gui->aimOpen();
}

void PlayerControl::Update() {
    if (!_player) return;
    Character* character = _player->character();
    PlayerGUI* gui = _player->gui();
    engine::FloatingJoystick* stick = gui ? gui->joystickMove() : nullptr;
    _inputMoveX = stick ? stick->horizontal() : 0;
    _inputMoveY = stick ? stick->vertical() : 0;
    _input.moveAxisRight = _inputMoveX;
    _input.moveAxisForward = _inputMoveY;

    if (character && character->boosterJetpackEnabled()) {
        _input.jumpDown = false;
        _input.jetpackDown = _inputActionDown;
    } else {
        _input.jetpackDown = false;
        // A press counts as a jump for one Update: OnActionDown clears the consumed flag, this
        // line sends true and the next sets the flag again, so a button still held sends false
        // from the following frame on.
        _input.jumpDown = !_inputActionConsumed;
        _inputActionConsumed = true;
    }
    if (CameraManager* cameras = _player->cameraManager())
        _input.cameraRotation = cameras->cameraTransform().rotation();
    if (canMove && character)
        if (CharacterKC* kc = character->controller()) kc->SetInputs(_input);
}

void PlayerControl::LateUpdate() {
    const engine::Vec3 look{_inputLookX, _inputLookY, 0};
    // Cleared once copied, because a finger that rests sends no new delta and the camera would go
    // on turning by the old one.
    _inputLookX = _inputLookY = 0;
    if (CameraManager* cameras = _player ? _player->cameraManager() : nullptr)
        cameras->UpdateInput(look * _lookSensitive);
}

}  // namespace Game
