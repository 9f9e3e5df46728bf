// What floats over a contestant's head, on one small world canvas that turns to the camera: the
// contestant's number, the red aim mark of a caught contestant (hidden until shown) and the
// health bar that some mini-games fill (hidden until shown).
#pragma once

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace content {

struct Overhead {
    engine::Text* number;        // Character::charId
    engine::GameObject* aim;     // AI / Player aim mark
    engine::GameObject* health;  // holds the UIHealthbar
};

inline constexpr float kOverheadHeight = 2.3f;  // metres above the character node

// Builds the overhead canvas as a child of the character node. Needs the UI system.
Overhead BuildOverhead(engine::GameObject& characterNode);

}  // namespace content
