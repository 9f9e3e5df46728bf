// Turns the player's touches into the motor's input and the cameras' look: the joystick walks
// (relative to the camera), the action button jumps once a press or, with the jetpack, thrusts
// while held, the look pad turns the camera, and the aim button opens and closes the scope.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/characters/character_kc_input.h"

namespace engine {
struct PointerEventData;
}

namespace Game {

class Player;

class PlayerControl final : public engine::Component {
public:
    // The engine knows no screen density; a phone held sideways shows its 1080 units over about
    // 2.7 inches, which this stands for.
    static constexpr float kFallbackDpi = 400;  // game-screen units per inch

    engine::Ref<Player> _player;
    float _lookSensitive = 20;  // look input per inch of finger travel
    // When false the motor keeps its last input; rounds set it to hold the player still.
    bool canMove = true;

    bool useMobileControl() const { return _useMobileControl; }
    const CharacterKCInputPlayer& input() const { return _input; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void OnCharacterDie();
    void OnLookDrag(engine::PointerEventData& e);
    void OnLookDragEnd(engine::PointerEventData& e);
    void OnActionDown();
    void OnActionUp();
    void OnAimDown();

    bool _useMobileControl = false;
    CharacterKCInputPlayer _input;
    bool _inputActionDown = false;
    bool _inputActionConsumed = true;
    float _inputLookX = 0, _inputLookY = 0;  // inches of finger travel this frame
    float _inputMoveX = 0, _inputMoveY = 0;  // joystick axes, -1 to 1
};

}  // namespace Game
