#include "game/characters/character_renderer.h"

#include "engine/render/mesh_renderer.h"
#include "game/characters/character.h"

namespace Game {

void CharacterRenderer::OnCreate() { _character = gameObjectCached().GetComponent<Character>(); }

void CharacterRenderer::SetOutLine() { SwitchOutline(true); }
void CharacterRenderer::DisableOutline() { SwitchOutline(false); }

void CharacterRenderer::SwitchOutline(bool on) {
    _outline.clear();
    for (engine::MeshRenderer* r :
         gameObjectCached().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        r->_outline = on;
        _outline.emplace_back(r);
    }
}

bool CharacterRenderer::outlineOn() const {
    for (const auto& r : _outline)
        if (r && r->_outline) return true;
    return false;
}

}  // namespace Game
