// How a surface is shaded: one of the renderer's shaders with its properties by name. Materials
// are shared between renderers; a renderer that needs its own values takes an instance (a copy
// that only it uses).
//
// The toon shader reads "_Color" (tint, its alpha the object's opacity), "_MainTex" (with its
// offset and scale), "_EmissionColor", "_FillPercent" and "_FillColor" (the colour below a height
// that rises from the bottom of the renderer's bounds to its top), "_BlendFactor" and
// "_BlinkColor" (0 normal, 1 fully the blink colour). The unlit shader reads "_Color" and
// "_MainTex"; the sprite shader reads the same and leaves out what is wholly see-through. Other
// properties may be set and read back, for game code that keeps its values on a material.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace engine {

enum class ShaderKind { Toon, Unlit, Sprite };
// Opaque draws first; transparent objects fade as a whole (only their nearest surface shows);
// additive glows add light (particles, flashes).
enum class BlendMode { Opaque, Transparent, Additive };
enum class CullMode { Back, Off };

struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vec2 offset{0};
    Vec2 scale{1};
};

class Material {
public:
    using Value = std::variant<float, Vec4, TextureSlot>;

    explicit Material(ShaderKind shader = ShaderKind::Toon, std::string name = "Material");
    static std::shared_ptr<Material> Make(ShaderKind shader = ShaderKind::Toon,
                                          std::string name = "Material") {
        return std::make_shared<Material>(shader, std::move(name));
    }
    static std::shared_ptr<Material> Toon(Color color, std::string name = "Toon");
    static std::shared_ptr<Material> Unlit(Color color, std::string name = "Unlit");
    // A copy with its own identity, as a renderer's instance.
    std::shared_ptr<Material> Clone() const;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    ShaderKind shader() const { return m_shader; }

    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    // Drawn later within its blend group when higher (decals over floors).
    int sortOrder = 0;

    bool HasProperty(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;  // 0 when missing or not a float
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    Vec4 GetVector(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);
    Vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vec2 scale);
    Vec2 GetTextureScale(std::string_view name) const;

    // "_Color", the common case.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }

    uint64_t id() const { return m_id; }

private:
    const Value* Find(std::string_view name) const;
    TextureSlot& Slot(std::string_view name);

    std::string m_name;
    ShaderKind m_shader;
    std::map<std::string, Value, std::less<>> m_properties;
    uint64_t m_id;
};

}  // namespace engine
