// A contestant's visible body: loads its skin model under the character node (a second load
// replaces the first, also one still on its way) and switches the ink outline that picks a
// caught contestant out of the crowd.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "framework/core/mono_cached.h"

namespace engine {
class MeshRenderer;
}

namespace Game {

class Character;

class CharacterRenderer final : public DIderazodu::MonoCached {
public:
    // Every outline under the character node, inactive ones too, on or off.
    void SetOutLine();
    void DisableOutline();
    bool outlineOn() const;

    void OnCreate() override;

private:
    void SwitchOutline(bool on);

    engine::Ref<Character> _character;
    std::vector<engine::Ref<engine::MeshRenderer>> _outline;
};

}  // namespace Game
