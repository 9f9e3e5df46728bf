// Gives the set materials of two chosen shaders a light direction of each scene's own through
// their "_LightDirection" property, and puts the default back when a scene is unloaded and when
// the game quits. The materials are shared, so the value reaches every object that uses them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {
struct SceneInfo;
enum class LoadSceneMode;
}  // namespace engine

class MaterialsLightDirectionReset : public engine::Component {
public:
    struct SceneLightDirection {
        std::string sceneName;
        engine::Vec4 customLightDirection{0};
    };

    std::optional<engine::ShaderKind> targetShader1;
    std::optional<engine::ShaderKind> targetShader2;
    std::vector<std::shared_ptr<engine::Material>> materials;  // found in the scene
    float delayBeforeFindingMaterials = 0.5f;                  // seconds after the start
    engine::Vec4 defaultLightDirection{90, 270, -270, 0};
    std::vector<SceneLightDirection> sceneLightDirections;
    // Built when the component is created; the first entry of a scene name wins.
    std::map<std::string, engine::Vec4, std::less<>> sceneLightDirectionMap;

    void FindMaterialsUsingShadersAndSetLightDirection();
    void ApplyLightDirectionToMaterials(const std::string& sceneName);
    void ResetMaterialsToDefault();
    void OnSceneLoaded(const engine::SceneInfo& scene, engine::LoadSceneMode mode);
    void OnSceneUnloaded(const engine::SceneInfo& scene);

    void OnCreate() override;
    void Start() override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    uint64_t m_loaded = 0, m_unloaded = 0;  // connections to the scene notices
};
