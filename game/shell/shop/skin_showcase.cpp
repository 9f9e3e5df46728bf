/*
 * Swaps the child model for the equipped skin's and remembers its name to skip needless rebuilds.
 */
#include "game/shell/shop/skin_showcase.h"

#include "engine/scene/assets.h"
#include "engine/scene/world.h"
#include "game/shell/config/factory_character.h"

namespace Game {

void SkinShowcase::SetRenderer() {
    const CharacterSkinConfig* skin = FactoryCharacter::GetSkinCurrent();
    const std::string model = skin ? skin->model() : std::string();
    // A name that failed to load leaves m_model null, so it is tried again on the next call.
    if (model == m_shownModel && (m_model || model.empty())) return;
    if (m_model) world().Destroy(*m_model);
    m_model = nullptr;
    m_shownModel = model;
    if (const engine::Template* t = engine::Assets::Current().LoadTemplate(model))
        m_model = &engine::Instantiate(*t, &transform());
}

}  // namespace Game
