// A contestant's visible body: loads its skin model under the character node and switches the ink
// outline that picks a caught contestant out of the crowd. A second load replaces the first, also
// one still on its way: the older model never shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "framework/core/mono_cached.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace Game {

class Character;
class CharacterSkin;
class CharacterSkinConfig;

class CharacterRenderer final : public DIderazodu::MonoCached {
public:
    // Starts loading the skin's model and returns at once; the model arrives on a later frame.
    void LoadSkin(const CharacterSkinConfig& config);
    const CharacterSkinConfig* skinConfig() const;
    CharacterSkin* skin() const;
    engine::GameObject* model() const;

    // Every outline under the character node, inactive ones too, on or off.
    void SetOutLine();
    void DisableOutline();
    bool outlineOn() const;
    void SetRandomColor();
    void SetGray();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void SwitchOutline(bool on);
    void ReleaseModel();
    void OnModelArrived(engine::GameObject* model);

    engine::Ref<Character> _character;
    engine::Ref<CharacterSkin> _skin;
    engine::Ref<const CharacterSkinConfig> _skinConfig;
    std::vector<engine::Ref<engine::MeshRenderer>> _outline;
    engine::Ref<engine::GameObject> m_model;
    std::string m_modelPath;  // the template the model came from, held until released
    uint64_t m_load = 0;      // the latest load; an older one arriving is dropped
};

}  // namespace Game
