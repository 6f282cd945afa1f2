/*
 * Looks shaders up by name in a fixed table and creates materials whose values start as copies of
 * the shader's defaults.
 */
#include "engine/render/Material.h"

#include "engine/platform/Console.h"

namespace kibo {

struct ShaderTable {
    std::vector<Shader> shaders;
    ShaderTable() {
        shaders.push_back(Shader(kDefaultSpriteShader, {}));
        shaders.push_back(Shader(kGrayScaleShader, {{kEffectAmount, 1.0f}}));
    }
};

const Shader* Shader::find(const std::string& name) {
    // Built on the first lookup and filled only by its constructor, so the pointers handed out,
    // which materials keep, stay valid while the table exists.
    static const ShaderTable table;
    for (const auto& s : table.shaders)
        if (s.name() == name) return &s;
    return nullptr;
}

Material::Material(const Shader& shader) : shader_(&shader), name_(shader.name()), values_(shader.properties()) {}

float Material::getFloat(const std::string& property) const {
    auto it = values_.find(property);
    return it == values_.end() ? 0.0f : it->second;
}

void Material::setFloat(const std::string& property, float value) {
    auto it = values_.find(property);
    // Only existing entries change, so a material has exactly the properties of its shader.
    if (it != values_.end()) it->second = value;
}

std::shared_ptr<Material> Material::load(const std::string& shaderName) {
    const Shader* shader = Shader::find(shaderName);
    if (!shader) {
        Console::error("Shader \"" + shaderName + "\" does not exist");
        return nullptr;
    }
    return std::make_shared<Material>(*shader);
}

}  // namespace kibo
