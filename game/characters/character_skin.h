// The component on the root of every skin model: it holds the model's cloth colours and picks
// the one the cloth wears. When the model is made under a contestant it asks the wearers above it
// (ISkinColorRule) which colour to take: a random one for an NPC, the first for the player, grey
// for a loose body, or none at all. Once a mini-game has fixed the cloth with UpdateMaterial, the
// other colour operations do nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "framework/core/mono_cached.h"

namespace Game {

// The colour a wearer asks of a skin made under it, by rising precedence: where several wearers
// stand above a model, the highest rule wins.
enum class SkinColorRule { Keep = 0, First = 1, Random = 2, Gray = 3 };

// Implemented by components of the mini-games that decide a skin's colour from above it, as a
// loose body does (Gray). An NPC's brain (AI) asks for a random colour without it.
class ISkinColorRule {
public:
    virtual ~ISkinColorRule() = default;
    virtual SkinColorRule skinColorRule() const = 0;
};

class CharacterSkin : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::GameObject> _skinOutline;               // the body's outline object
    std::vector<engine::Ref<engine::GameObject>> _hairOutline;  // the hair's outline objects
    // The cloth colours of this model; the first is the player's.
    std::vector<std::shared_ptr<engine::Material>> skin;
    std::shared_ptr<engine::Material> defaultSkin;  // the grey cloth
    engine::Ref<engine::MeshRenderer> _cloth;       // the mesh whose cloth material is switched
    int _clothMaterialIndex = 0;                    // which of its sub-meshes is the cloth
    bool _isInitialized = false;

    engine::GameObject* skinOutline() const { return _skinOutline.Get(); }
    const std::vector<engine::Ref<engine::GameObject>>& hairOutline() const { return _hairOutline; }
    bool isInitialized() const { return _isInitialized; }
    // The cloth's material now (nullptr without a cloth renderer).
    const engine::Material* clothMaterial() const;

    void SetRandom();
    void SetGray();
    void SetFirstColor();
    void SetClothByColor(std::shared_ptr<engine::Material> material);
    // Fixes the cloth for good: later colour operations leave it.
    void UpdateMaterial(std::shared_ptr<engine::Material> material);

    // The nearest component of type T on child or any of its parents, or nullptr.
    template <class T>
    static T* FindInParents(const engine::Transform* child) {
        for (const engine::Transform* t = child; t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }

    // Takes the colour that the wearers above ask for.
    void OnCreate() override;

private:
    void SetCloth(std::shared_ptr<engine::Material> material);
};

}  // namespace Game
