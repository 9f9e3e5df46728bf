/*
 * Keeps a material's values in one map from name to a float, a vector or a texture slot. Setters
 * create a missing entry or replace one of another type, while getters change nothing and answer
 * with a default when the name is missing or holds another type. Colours are stored as vectors, so
 * either pair of accessors reaches them.
 */
#include "engine/render/material.h"

namespace engine {

namespace {
// Ids start at 1 and go up with every material constructed, clones included.
uint64_t s_nextMaterialId = 1;
}

Material::Material(ShaderKind shader, std::string name)
    : m_name(std::move(name)), m_shader(shader), m_id(s_nextMaterialId++) {
    // Seeding the defaults makes HasProperty true for these names before anything is set. The toon
    // values start with no emission, no fill and no blink.
    m_properties["_Color"] = Vec4(1);
    m_properties["_MainTex"] = TextureSlot{};
    if (shader == ShaderKind::Toon) {
        m_properties["_EmissionColor"] = Vec4(0, 0, 0, 1);
        m_properties["_FillPercent"] = 0.0f;
        m_properties["_FillColor"] = Vec4(1);
        m_properties["_BlendFactor"] = 0.0f;
        m_properties["_BlinkColor"] = Vec4(1);
    }
}

std::shared_ptr<Material> Material::Toon(Color color, std::string name) {
    auto m = Make(ShaderKind::Toon, std::move(name));
    m->SetColor(color);
    return m;
}

std::shared_ptr<Material> Material::Unlit(Color color, std::string name) {
    auto m = Make(ShaderKind::Unlit, std::move(name));
    m->SetColor(color);
    return m;
}

std::shared_ptr<Material> Material::Clone() const {
    // The constructor gives the copy a fresh id and default properties, which the assignment below
    // then replaces. Textures are held by shared pointer, so both materials go on using the same
    // ones. Cloning a clone adds the suffix again.
    auto m = std::make_shared<Material>(m_shader, m_name + " (Instance)");
    m->blend = blend;
    m->cull = cull;
    m->sortOrder = sortOrder;
    m->m_properties = m_properties;
    return m;
}

const Material::Value* Material::Find(std::string_view name) const {
    auto it = m_properties.find(name);
    return it == m_properties.end() ? nullptr : &it->second;
}

bool Material::HasProperty(std::string_view name) const { return Find(name) != nullptr; }

void Material::SetFloat(std::string_view name, float value) {
    // Replaces the whole entry: a float set under a texture's name drops its texture, offset and
    // scale.
    m_properties.insert_or_assign(std::string(name), value);
}

float Material::GetFloat(std::string_view name) const {
    const Value* v = Find(name);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : 0.0f;
}

void Material::SetColor(std::string_view name, Color value) { SetVector(name, value); }
Color Material::GetColor(std::string_view name) const { return GetVector(name); }

void Material::SetVector(std::string_view name, Vec4 value) {
    m_properties.insert_or_assign(std::string(name), value);
}

Vec4 Material::GetVector(std::string_view name) const {
    const Value* v = Find(name);
    return v && std::holds_alternative<Vec4>(*v) ? std::get<Vec4>(*v) : Vec4(0);
}

// Finds the slot to write to, making an empty one if need be. Setting only an offset on a new name
// therefore leaves a null texture and a scale of 1, and the order in which texture, offset and
// scale are set doesn't matter.
TextureSlot& Material::Slot(std::string_view name) {
    auto it = m_properties.find(name);
    if (it == m_properties.end() || !std::holds_alternative<TextureSlot>(it->second))
        it = m_properties.insert_or_assign(std::string(name), TextureSlot{}).first;
    return std::get<TextureSlot>(it->second);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Slot(name).texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const Value* v = Find(name);
    return v && std::holds_alternative<TextureSlot>(*v) ? std::get<TextureSlot>(*v).texture
                                                        : nullptr;
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) { Slot(name).offset = offset; }

Vec2 Material::GetTextureOffset(std::string_view name) const {
    const Value* v = Find(name);
    return v && std::holds_alternative<TextureSlot>(*v) ? std::get<TextureSlot>(*v).offset
                                                        : Vec2(0);
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) { Slot(name).scale = scale; }

Vec2 Material::GetTextureScale(std::string_view name) const {
    const Value* v = Find(name);
    // A missing slot reads as scale 1, the same as a fresh one, so that texture coordinates stay
    // as they are.
    return v && std::holds_alternative<TextureSlot>(*v) ? std::get<TextureSlot>(*v).scale : Vec2(1);
}

}  // namespace engine
