/*
 * Switches parts of the touch HUD on and off, and looks up the joystick and the fuel bar's image
 * when they are first needed. The jump and jetpack faces replace each other, and the scope
 * overlay's active flag is itself the record of whether aiming is on. Objects that are not set are
 * passed over.
 */
#include "game/characters/player_gui.h"

#include "engine/scene/game_object.h"
#include "engine/ui/floating_joystick.h"
#include "engine/ui/image.h"

namespace Game {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void PlayerGUI::Start() { SetJump(); }

engine::FloatingJoystick* PlayerGUI::joystickMove() {
    if (!_joystickMove && _objMove)
        _joystickMove = _objMove->GetComponentInChildren<engine::FloatingJoystick>(true);
    return _joystickMove.Get();
}

engine::UiImage* PlayerGUI::fuelImage() {
    // The child count is tested first because GetChild(0) needs a child; a bar without one yields
    // null, and SetJetPackFuel then does nothing.
    if (!_imgJetPackFuelProgress && _objJetPackFuel && _objJetPackFuel->transform().childCount())
        _imgJetPackFuelProgress =
            _objJetPackFuel->transform().GetChild(0).gameObject().GetComponent<engine::UiImage>();
    return _imgJetPackFuelProgress.Get();
}

void PlayerGUI::SetJump() {
    Show(_objJump, true);
    Show(_objJetPack, false);
    Show(_objJetPackFuel, false);
}

void PlayerGUI::SetJetpack() {
    Show(_objJetPack, true);
    Show(_objJetPackFuel, true);
    Show(_objJump, false);
}

void PlayerGUI::SetJetPackFuel(float progress) {
    if (engine::UiImage* fill = fuelImage()) fill->SetFillAmount(progress);
}

void PlayerGUI::SetAim(bool open) {
    Show(snipeScope, open);
    if (open)
        if (engine::FloatingJoystick* stick = joystickMove()) stick->Release();
    Show(_objAction, !open);
}

bool PlayerGUI::aimOpen() const { return snipeScope && snipeScope->activeSelf(); }

}  // namespace Game
