#include "game/characters/character_renderer.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"
#include "game/characters/character.h"
#include "game/characters/character_attack.h"
#include "game/characters/character_skin.h"
#include "game/shell/config/character_skin_config.h"

namespace Game {

namespace {

// Destroying waits for the end of the frame: hidden now, a model that goes is never drawn in the
// same frame as the one that takes its place.
void Discard(engine::GameObject& model) {
    model.SetActive(false);
    engine::Destroy(model);
}

}  // namespace

void CharacterRenderer::OnCreate() { _character = gameObjectCached().GetComponent<Character>(); }

void CharacterRenderer::OnDestroy() { ReleaseModel(); }

const CharacterSkinConfig* CharacterRenderer::skinConfig() const { return _skinConfig.Get(); }
CharacterSkin* CharacterRenderer::skin() const { return _skin.Get(); }
engine::GameObject* CharacterRenderer::model() const { return m_model.Get(); }

void CharacterRenderer::ReleaseModel() {
    if (m_model) Discard(*m_model);
    m_model.Reset();
    _skin.Reset();
    if (!m_modelPath.empty()) engine::Assets::Current().Release(m_modelPath);
    m_modelPath.clear();
}

void CharacterRenderer::LoadSkin(const CharacterSkinConfig& config) {
    ReleaseModel();
    _skinConfig = &config;
    const uint64_t load = ++m_load;
    auto pending = engine::Assets::Current().InstantiateAsync(config.model(), &transformCached());
    const std::string path = config.model();
    // The load raises its own signal, so it outlives the handler's call; holding it here would
    // keep it alive for ever.
    engine::AssetLoad<engine::GameObject>* raw = pending.get();
    pending->completed.Connect(this, [this, load, raw, path] {
        if (load != m_load) {  // a later LoadSkin took over: this model never shows
            if (engine::GameObject* late = raw->result()) Discard(*late);
            engine::Assets::Current().Release(path);
            return;
        }
        m_modelPath = path;
        OnModelArrived(raw->result());
    });
}

void CharacterRenderer::OnModelArrived(engine::GameObject* model) {
    if (!model) return;  // the load failed and said so; the contestant stays without a skin
    m_model = model;
    _skin = model->GetComponent<CharacterSkin>();
    model->transform().SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    // The model is the node's second child, after the overhead canvas, where death and revive
    // look for it.
    if (transformCached().childCount() >= 2) model->transform().SetSiblingIndex(1);
    // The hit frame of a melee swing reaches the mini-game's fighter through the model.
    if (model->GetComponent<engine::Animator>() && !model->GetComponent<CharacterAttack>())
        model->AddComponent<CharacterAttack>();
}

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

void CharacterRenderer::SetRandomColor() {
    if (_skin) _skin->SetRandom();
}

void CharacterRenderer::SetGray() {
    if (_skin) _skin->SetGray();
}

}  // namespace Game
