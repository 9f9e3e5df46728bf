/*
 * Sets the light direction on the materials that use one of two target shaders, with a value
 * chosen by scene name. A delayed scan collects the materials once, and the scene signals then
 * work on that stored list: loading applies the scene's value, unloading and quitting put the
 * default back. The list shares ownership of the materials, so they can still be written after the
 * renderers that used them are gone.
 */
#include "game/characters/materials_light_direction_reset.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace {

constexpr const char* kProperty = "_LightDirection";

std::string Text(engine::Vec4 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z, v.w);
}

const char* ShaderName(engine::ShaderKind kind) {
    // Any kind other than Toon is reported as Unlit; the name is used only in the log.
    return kind == engine::ShaderKind::Toon ? "Toon" : "Unlit";
}

}  // namespace

void MaterialsLightDirectionReset::OnCreate() {
    // try_emplace keeps the first value when a scene name is listed twice.
    for (const SceneLightDirection& entry : sceneLightDirections)
        sceneLightDirectionMap.try_emplace(entry.sceneName, entry.customLightDirection);
}

void MaterialsLightDirectionReset::Start() {
    // The connections are kept so that OnDestroy can remove them.
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    m_unloaded = scenes.sceneUnloaded.Connect(
        this, [this](const engine::SceneInfo& scene) { OnSceneUnloaded(scene); });
    m_loaded = scenes.sceneLoaded.Connect(
        this, [this](const engine::SceneInfo& scene, engine::LoadSceneMode mode) {
            OnSceneLoaded(scene, mode);
        });
    // The scan sees only the renderers that exist when the delay ends. Until then the material
    // list is empty, and a scene signal changes no material.
    engine::Tweens::DelayedCall(delayBeforeFindingMaterials, [this] {
        FindMaterialsUsingShadersAndSetLightDirection();
    }).SetOwner(*this);
}

void MaterialsLightDirectionReset::FindMaterialsUsingShadersAndSetLightDirection() {
    // One target is enough to go on. With neither set, the method returns before clearing, so an
    // earlier list is kept.
    if (!targetShader1 && !targetShader2) {
        engine::log::Warning("Cả hai Shader mục tiêu chưa được gán.");
        return;
    }
    materials.clear();
    for (engine::MeshRenderer* renderer : world().FindObjectsOfType<engine::MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        for (const std::shared_ptr<engine::Material>& m : renderer->_materials) {
            if (!m) continue;
            if (m->shader() != targetShader1 && m->shader() != targetShader2) continue;
            // Several renderers can share a material; it is listed once, so each later pass writes
            // and logs it once.
            if (std::ranges::find(materials, m) != materials.end()) continue;
            materials.push_back(m);
            engine::log::Info("Tìm thấy Material: {} sử dụng Shader: {}", m->name(),
                              ShaderName(m->shader()));
        }
    }
    // The active scene may have been loaded before the scan, when there was nothing to write to,
    // so its value is applied now.
    ApplyLightDirectionToMaterials(world().activeScene().name());
}

void MaterialsLightDirectionReset::ApplyLightDirectionToMaterials(const std::string& sceneName) {
    // The default stands for any scene without an entry in the map.
    engine::Vec4 value = defaultLightDirection;
    if (auto it = sceneLightDirectionMap.find(sceneName); it != sceneLightDirectionMap.end()) {
        value = it->second;
        engine::log::Info("Áp dụng giá trị _LightDirection tùy chỉnh cho scene {}: {}", sceneName,
                          Text(value));
    } else {
        engine::log::Info("Áp dụng giá trị _LightDirection mặc định cho scene {}: {}", sceneName,
                          Text(value));
    }
    for (const std::shared_ptr<engine::Material>& m : materials) {
        // Having a target shader does not guarantee the property, so materials without it are
        // passed over.
        if (!m || !m->HasProperty(kProperty)) continue;
        m->SetVector(kProperty, value);
        engine::log::Info("Đã gán _LightDirection: {} cho Material: {}", Text(value), m->name());
    }
}

// Writes to the shared materials themselves, so a scene's custom value does not carry over to the
// next user of the material. The list is kept for the next load.
void MaterialsLightDirectionReset::ResetMaterialsToDefault() {
    for (const std::shared_ptr<engine::Material>& m : materials) {
        if (!m || !m->HasProperty(kProperty)) continue;
        m->SetVector(kProperty, defaultLightDirection);
        engine::log::Info("Đã đặt _LightDirection về mặc định cho Material: {}", m->name());
    }
}

void MaterialsLightDirectionReset::OnSceneLoaded(const engine::SceneInfo& scene,
                                                 engine::LoadSceneMode) {
    // Works on the materials already collected and does not search the new scene.
    ApplyLightDirectionToMaterials(scene.name);
}

void MaterialsLightDirectionReset::OnSceneUnloaded(const engine::SceneInfo&) {
    ResetMaterialsToDefault();
}

void MaterialsLightDirectionReset::OnQuit() { ResetMaterialsToDefault(); }

// The handlers capture this object, so they must be disconnected before it goes.
void MaterialsLightDirectionReset::OnDestroy() {
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    scenes.sceneLoaded.Disconnect(m_loaded);
    scenes.sceneUnloaded.Disconnect(m_unloaded);
}
