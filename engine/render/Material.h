#pragma once
// Shaders are known by name; a material is a shader with float properties. The sprite shaders:
//   "Sprites/Default"        plain sprites;
//   "Sprites/KIBOGrayScale"  "_EffectAmount" from 0 (unaltered colours) to 1 (gray).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldCodecs.h"

namespace kibo {

class Shader {
public:
    // nullptr for an unknown name.
    static const Shader* find(const std::string& name);
    const std::string& name() const { return name_; }
    // Properties with their defaults.
    const std::map<std::string, float>& properties() const { return defaults_; }

private:
    Shader(std::string name, std::map<std::string, float> defaults)
        : name_(std::move(name)), defaults_(std::move(defaults)) {}
    friend struct ShaderTable;
    std::string name_;
    std::map<std::string, float> defaults_;
};

inline constexpr const char* kDefaultSpriteShader = "Sprites/Default";
inline constexpr const char* kGrayScaleShader = "Sprites/KIBOGrayScale";
inline constexpr const char* kEffectAmount = "_EffectAmount";

class Material {
public:
    explicit Material(const Shader& shader);
    // A copy with the same shader and values (a renderer's own instance).
    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

    const Shader& shader() const { return *shader_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    bool hasProperty(const std::string& property) const { return values_.count(property) > 0; }
    // 0 for a property the shader does not have.
    float getFloat(const std::string& property) const;
    // Ignored for a property the shader does not have.
    void setFloat(const std::string& property, float value);

    // The material of a shader by name, for scene data ("Sprites/KIBOGrayScale").
    static std::shared_ptr<Material> load(const std::string& shaderName);

private:
    const Shader* shader_;
    std::string name_;
    std::map<std::string, float> values_;
};

template <>
struct ResourceTraits<Material> {
    static std::shared_ptr<Material> load(const std::string& path) { return Material::load(path); }
    static std::string pathOf(const Material& material) { return material.shader().name(); }
};

}  // namespace kibo
