// Small helpers that every mini-game set is built with: a pose, a merged static mesh shown on one
// object, a solid or trigger box, a guard with its rifle, and a message line of a HUD.
#pragma once

#include <memory>
#include <string>

#include "engine/core/maths.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/boosters/booster_type.h"

namespace Game {
class AI_Guar;
class Announcement;
}  // namespace Game

namespace content::set {

inline engine::Mat4 Pose(engine::Vec3 position, engine::Vec3 eulerDegrees = engine::Vec3(0),
                         engine::Vec3 scale = engine::Vec3(1)) {
    return engine::Trs(position, engine::Euler(eulerDegrees), scale);
}

// The toon material that a set's merged meshes share.
std::shared_ptr<engine::Material> SetMaterial();

// A mesh of the set on an object of its own, under `parent` when given.
engine::MeshRenderer& Show(const std::string& name, engine::MeshData data,
                           engine::Transform* parent = nullptr,
                           engine::Vec3 position = engine::Vec3(0));

// A set's merged still parts (its props or scenery) on an object of its own, under `parent`
// when given, in `across` x `across` cells over their extent, each drawn only when in view.
engine::MeshRenderer& ShowInCells(const std::string& name, engine::MeshData data,
                                  engine::Transform* parent = nullptr, int across = 4);

// A box collider centred at `centre`, `size` metres, on an object of its own.
engine::BoxCollider& Box(const std::string& name, engine::Vec3 centre, engine::Vec3 size,
                         bool trigger = false, engine::Transform* parent = nullptr);

// A watcher in the stands, in one of four shirts by `index`: a plain figure of few triangles, the
// same few meshes for every watcher so that they draw together, casting no shadow.
engine::MeshRenderer& Fan(engine::Vec3 at, float yaw, int index);

// One tin-soldier guard with its rifle, shot line, hit effect and rifle sound, facing `yaw`.
Game::AI_Guar& BuildGuard(engine::Vec3 at, float yaw);

// A HUD's root rectangle: it fills the screen, fades as one (a canvas group) and opens and closes
// as a view.
engine::RectTransform& HudRoot(engine::GameObject& root);

// A line of a HUD that shows pushed messages, anchored in `parent`.
Game::Announcement& HudLine(engine::RectTransform& parent, const char* name, engine::Vec2 anchor,
                            engine::Vec2 at, engine::Vec2 size, float fontSize,
                            engine::Color color);

// The HUD's in-game booster button of that kind, on the right above the jump button (`lift`
// canvas units above the middle), hidden until play starts; nullptr when the catalogue has none.
engine::GameObject* HudBooster(engine::GameObject& hud, Game::BoosterType type, float lift = 120);

}  // namespace content::set
