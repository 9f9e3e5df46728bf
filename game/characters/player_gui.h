// The player's on-screen controls: the move joystick, the look pad, the action button with its
// jump and jetpack faces and the fuel bar, the aim button and scope overlay of the guard role,
// and the block and skill buttons that some rounds use.
#pragma once

#include "engine/core/ref.h"
#include "framework/core/mono_cached.h"

namespace engine {
class FloatingJoystick;
class GameObject;
class UiImage;
}  // namespace engine

namespace Game {

class PlayerGUI final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::GameObject> _objJump;         // the action button's jump face
    engine::Ref<engine::GameObject> _objJetPack;      // ... and its jetpack face
    engine::Ref<engine::GameObject> _objJetPackFuel;  // the fuel bar; its first child fills
    engine::Ref<engine::GameObject> _objMove;         // the floating joystick
    engine::Ref<engine::GameObject> _objLook;         // the look pad
    engine::Ref<engine::GameObject> _objAim;
    engine::Ref<engine::GameObject> _objAction;
    engine::Ref<engine::GameObject> _objBlock;
    engine::Ref<engine::GameObject> _objSkill;
    engine::Ref<engine::GameObject> snipeScope;  // the scope overlay

    engine::GameObject* objMove() const { return _objMove.Get(); }
    engine::GameObject* objLook() const { return _objLook.Get(); }
    engine::GameObject* objAim() const { return _objAim.Get(); }
    engine::GameObject* objAction() const { return _objAction.Get(); }
    engine::GameObject* objBlock() const { return _objBlock.Get(); }
    engine::GameObject* objSkill() const { return _objSkill.Get(); }
    engine::FloatingJoystick* joystickMove();

    void SetJump();
    void SetJetpack();
    // 0 empty to 1 full.
    void SetJetPackFuel(float progress);
    // Opening lets go of the joystick and hides the action button; closing shows it again.
    void SetAim(bool open);
    bool aimOpen() const;

    void Start() override;

private:
    engine::UiImage* fuelImage();

    engine::Ref<engine::FloatingJoystick> _joystickMove;
    engine::Ref<engine::UiImage> _imgJetPackFuelProgress;
};

}  // namespace Game
