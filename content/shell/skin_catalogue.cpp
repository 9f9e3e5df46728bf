/*
 * Registers a loader for each skin's configuration and one for the asset that lists them. The
 * loaders run later than the registration, and both kinds build their paths with SkinPath, so that
 * the list finds the records by the same names.
 */
#include "content/shell/skin_catalogue.h"

#include <string>

#include "content/characters/contestant_skins.h"
#include "content/characters/skin_pictures.h"
#include "engine/scene/frame_loop.h"
#include "game/shell/config/config_asset.h"
#include "game/shell/config/factory_character.h"

namespace content {

namespace {

std::string SkinPath(std::string_view name) { return "Skins/" + std::string(name); }

void RegisterSkin(engine::Engine& engine, const SkinDesign& design) {
    engine::Engine* e = &engine;
    // The loader holds the design by reference, so the lists from ContestantSkins and GuardSkins
    // must outlive the registration.
    engine.assets().RegisterAsset<Game::CharacterSkinConfig>(SkinPath(design.name), [e, &design] {
        auto skin = std::make_unique<Game::CharacterSkinConfig>();
        const SkinPictures& pictures = PicturesOf(*e, design);
        skin->_thumbnail = pictures.thumbnail;
        skin->_avatar = pictures.avatar;
        skin->_model = SkinModelPath(design.name);
        return skin;
    });
}

}  // namespace

void RegisterSkinCatalogue(engine::Engine& engine) {
    for (const SkinDesign& design : ContestantSkins()) RegisterSkin(engine, design);
    for (const SkinDesign& design : GuardSkins()) RegisterSkin(engine, design);
    engine.assets().RegisterAsset<Game::FactoryCharacter>(
        Game::FactoryCharacter::ResourcePath(), [] {
            auto f = std::make_unique<Game::FactoryCharacter>();
            // The list keeps the order of ContestantSkins, so reordering the designs moves the
            // indices of _skins.
            for (const SkinDesign& d : ContestantSkins())
                f->_skins.emplace_back(
                    Game::LoadConfigAsset<Game::CharacterSkinConfig>(SkinPath(d.name)));
            // The guard's skins go into a list of their own and don't shift the contestants'
            // indices.
            for (const SkinDesign& d : GuardSkins())
                f->_roleGuarSkins.emplace_back(
                    Game::LoadConfigAsset<Game::CharacterSkinConfig>(SkinPath(d.name)));
            return f;
        });
}

}  // namespace content
