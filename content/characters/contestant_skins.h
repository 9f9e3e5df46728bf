// The contestants' skins: twelve for the contestants and two for the guard role, each a toy
// figure built from the modelling kit on the humanoid skeleton and told apart by its silhouette
// (hats, hair, ears, helmets, packs) as well as by its colours. A skin model is one skinned mesh
// of two parts (body, and the cloth whose colour CharacterSkin switches) and draws in two calls;
// its shadow is drawn from a coarser copy on the same bones, in one.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
class Assets;
class GameObject;
}  // namespace engine

namespace content {

enum class Headwear {
    Cap,
    BunnyEars,
    BearEars,
    KnightHelmet,
    SpaceHelmet,
    ChefHat,
    Mohawk,
    WizardHat,
    HornedHelmet,
    CowboyHat,
    Bandana,
    Sprout,
    Shako,
    Bearskin,
};

struct SkinDesign {
    std::string name;             // the skin's asset name
    std::vector<uint32_t> cloth;  // palette colours of the cloth; the first is the player's
    uint32_t bib;                 // the bright panel on the chest
    uint32_t trim;                // hat, shoes and small parts
    Headwear headwear;
    float skinTone = 0;      // -1 darker to 1 lighter
    bool windUpKey = false;  // the guards' key in the back
};

// The twelve contestant skins, the first the player's from a fresh start.
std::span<const SkinDesign> ContestantSkins();
// The two skins of the guard role.
std::span<const SkinDesign> GuardSkins();
const SkinDesign* FindSkin(std::string_view name);

// How much of a figure to build: all of it, or what its shadow needs (about half the segments
// round every part, no small parts, one range).
enum class FigureDetail { Full, Shadow };

// The skinned mesh of a design in its bind pose: sub-mesh 0 the body, 1 the cloth (white, so that
// the cloth material gives its colour).
engine::MeshData BuildContestantMesh(const SkinDesign& design,
                                     FigureDetail detail = FigureDetail::Full);
inline constexpr int kClothSubMesh = 1;

// The shared materials: the body's (vertex colours as they are), a design's cloth colours and
// the grey cloth.
const std::shared_ptr<engine::Material>& BodyMaterial();
std::vector<std::shared_ptr<engine::Material>> ClothMaterials(const SkinDesign& design);
const std::shared_ptr<engine::Material>& GrayClothMaterial();

// Fills root as a skin model: the rig, the mesh renderer with its skin pose, the animator
// playing the contestant graph (or the guard's) and the CharacterSkin with its colours. The
// model wears its first cloth colour until a wearer above asks for another.
void BuildSkinModel(engine::GameObject& root, const SkinDesign& design);

// The asset path of a skin's model template, by its name: "Characters/Skins/<name>".
std::string SkinModelPath(std::string_view name);
// Registers every skin's model template.
void RegisterSkinModels(engine::Assets& assets);

}  // namespace content
