#pragma once
// Reads scene and template files. A file is a JSON object with a list "objects"; each object has a
// "name" and may have "active", "position", "scale", "rotation", "components", "children" and
// "template" (an object built from a template file, then renamed and placed as given). A component is
// {"type": NAME, "enabled": B, FIELD: VALUE, ...}.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"

namespace kibo {

class SceneObject;

class SceneReader {
public:
    explicit SceneReader(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}

    // Builds the objects of a file, not yet part of any scene (no lifecycle has run). Throws
    // SceneDataError naming the file, object and field of the first fault.
    std::vector<std::shared_ptr<SceneObject>> readFile(const std::filesystem::path& file, LoadContext& ctx) const;
    std::vector<std::shared_ptr<SceneObject>> readDocument(const nlohmann::json& doc, LoadContext& ctx) const;
    // A template: its file under templates/ must hold exactly one root object.
    std::shared_ptr<SceneObject> readTemplate(const std::string& path, LoadContext& ctx) const;

    std::filesystem::path templateFile(const std::string& path) const;

private:
    std::shared_ptr<SceneObject> readObject(const nlohmann::json& j, LoadContext& ctx, SceneObject* parent,
                                            const std::string& parentPath, int depth) const;
    void readComponent(const nlohmann::json& j, SceneObject& object, LoadContext& ctx) const;

    std::filesystem::path contentDir_;
};

nlohmann::json readJsonFile(const std::filesystem::path& file, const std::string& label);

}  // namespace kibo
