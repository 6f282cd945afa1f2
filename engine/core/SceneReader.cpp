/*
 * Builds trees of objects from JSON documents. readDocument reads each root with readObject, which
 * calls itself for children, readTemplate for templates and readComponent for components. The
 * trees belong to no scene yet, so attaching a component does not start it. The load context is
 * told the current object, component and field before they are read, so that problems can be
 * placed. The code after a call to ctx.fail relies on the check having held, so fail must not
 * return.
 */
#include "engine/core/SceneReader.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/FieldCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace kibo {
namespace {

// The keys readObject accepts. A new key must be added here as well as read there, or documents
// using it fail to load.
const std::set<std::string> kObjectKeys = {"name",       "active",   "position", "scale",   "rotation",
                                           "components", "children", "template", "comment"};
// Roots have depth 0, so an object at depth 64 is still read and one at 65 fails.
constexpr int kMaxDepth = 64;

}  // namespace

// The label, not the file's path, names the document in errors. Both a file that does not open and
// bad JSON end in SceneDataError.
nlohmann::json readJsonFile(const std::filesystem::path& file, const std::string& label) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneDataError(label + ": the file cannot be opened");
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
        return nlohmann::json::parse(buffer.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw SceneDataError(label + ": not valid JSON (" + e.what() + ")");
    }
}

std::filesystem::path SceneReader::templateFile(const std::string& path) const {
    return contentDir_ / "templates" / (path + ".json");
}

std::vector<std::shared_ptr<SceneObject>> SceneReader::readFile(const std::filesystem::path& file,
                                                                LoadContext& ctx) const {
    return readDocument(readJsonFile(file, ctx.fileName()), ctx);
}

std::vector<std::shared_ptr<SceneObject>> SceneReader::readDocument(const nlohmann::json& doc,
                                                                    LoadContext& ctx) const {
    if (!doc.is_object()) ctx.fail("expected an object with a list \"objects\", got " + jsonKind(doc));
    auto objects = doc.find("objects");
    if (objects == doc.end() || !objects->is_array()) ctx.fail("expected a list \"objects\"");
    std::vector<std::shared_ptr<SceneObject>> roots;
    // The context holds the address of this local list, so it is cleared again before the list is
    // returned.
    ctx.setRoots(&roots);
    for (const auto& j : *objects) roots.push_back(readObject(j, ctx, nullptr, "", 0));
    ctx.enterObject("");
    // Deferred work runs once all roots are built, so it can reach objects that stand later in the
    // document.
    ctx.runDeferred();
    ctx.setRoots(nullptr);
    return roots;
}

std::shared_ptr<SceneObject> SceneReader::readTemplate(const std::string& path, LoadContext& ctx) const {
    std::filesystem::path file = templateFile(path);
    // A separate context makes problems inside the template name the template's file, and its
    // deferred work runs against its own roots. The problems collected are then passed on to the
    // outer context.
    LoadContext own("templates/" + path + ".json");
    own.quiet = ctx.quiet;
    auto roots = readFile(file, own);
    for (const auto& p : own.problems()) ctx.report(p);
    if (roots.size() != 1) own.fail("a template must hold exactly one root object, found " + std::to_string(roots.size()));
    return roots.front();
}

std::shared_ptr<SceneObject> SceneReader::readObject(const nlohmann::json& j, LoadContext& ctx, SceneObject* parent,
                                                     const std::string& parentPath, int depth) const {
    if (depth > kMaxDepth) ctx.fail("objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
    if (!j.is_object()) ctx.fail("expected an object, got " + jsonKind(j));
    auto nameIt = j.find("name");
    if (nameIt == j.end() || !nameIt->is_string()) {
        // The position is set before failing, so the message points to the parent although the
        // object has no name to show.
        ctx.enterObject(parentPath.empty() ? "(unnamed)" : parentPath + "/(unnamed)");
        ctx.fail("every object needs a \"name\" text");
    }
    std::string name = nameIt->get<std::string>();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    ctx.enterObject(path);
    // A misspelt key stops the load instead of being silently passed over.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!kObjectKeys.count(it.key())) ctx.fail("unknown key \"" + it.key() + "\"");

    std::shared_ptr<SceneObject> object;
    if (auto tmpl = j.find("template"); tmpl != j.end()) {
        if (!tmpl->is_string()) ctx.fail("expected a template path, got " + jsonKind(*tmpl));
        try {
            object = readTemplate(tmpl->get<std::string>(), ctx);
        } catch (const SceneDataError& e) {
            // Raised again through the outer context, so the error also tells which object asked
            // for the template.
            ctx.fail(std::string("its template cannot be read: ") + e.what());
        }
        // The name given here replaces that of the template's root. The keys read below work the
        // same way: a "position" overrides the template's, a missing one leaves it, and components
        // and children are added to those it brought.
        object->setName(name);
        ctx.enterObject(path);
    } else {
        object = std::shared_ptr<SceneObject>(new SceneObject(name));
    }
    if (parent) {
        // Linked directly rather than with setParent, since the transform values in the document
        // are local and must not be converted.
        object->parent_ = parent;
        parent->children_.push_back(object);
    }
    if (auto active = j.find("active"); active != j.end()) {
        ctx.enterField("active");
        // Written straight into the flag, so no activation runs on a half-read object.
        FieldCodec<bool>::read(*active, object->activeSelf_, ctx);
    }
    Transform& t = object->transform();
    if (auto v = j.find("position"); v != j.end()) {
        ctx.enterField("position");
        Vec3 p;
        FieldCodec<Vec3>::read(*v, p, ctx);
        t.setLocalPosition(p);
    }
    if (auto v = j.find("scale"); v != j.end()) {
        ctx.enterField("scale");
        Vec3 s{1, 1, 1};
        // A single number scales all axes alike: 2 gives (2, 2, 2).
        if (v->is_number()) {
            float u = v->get<float>();
            s = {u, u, u};
        } else {
            // The kibo:: prefix is needed because the member function readComponent hides the free
            // function of the same name.
            s = {kibo::readComponent(*v, "x", 0, 1, ctx), kibo::readComponent(*v, "y", 1, 1, ctx), kibo::readComponent(*v, "z", 2, 1, ctx)};
        }
        t.setLocalScale(s);
    }
    if (auto v = j.find("rotation"); v != j.end()) {
        ctx.enterField("rotation");
        float r = 0;
        FieldCodec<float>::read(*v, r, ctx);
        t.setLocalRotation(r);
    }
    ctx.leaveField();
    if (auto comps = j.find("components"); comps != j.end()) {
        if (!comps->is_array()) ctx.fail("\"components\" must be a list");
        for (const auto& c : *comps) {
            // Reading the previous component moved the context's position, so it is set back to
            // the object for each entry.
            ctx.enterObject(path);
            readComponent(c, *object, ctx);
        }
    }
    if (auto kids = j.find("children"); kids != j.end()) {
        if (!kids->is_array()) ctx.fail("\"children\" must be a list");
        // The result can be dropped because the child has already been added to this object's
        // list, which owns it.
        for (const auto& c : *kids) readObject(c, ctx, object.get(), path, depth + 1);
    }
    return object;
}

void SceneReader::readComponent(const nlohmann::json& j, SceneObject& object, LoadContext& ctx) const {
    if (!j.is_object()) ctx.fail("a component must be an object, got " + jsonKind(j));
    auto typeIt = j.find("type");
    if (typeIt == j.end() || !typeIt->is_string()) ctx.fail("every component needs a \"type\" text");
    std::string type = typeIt->get<std::string>();
    ctx.enterComponent(type);
    const TypeInfo* info = TypeRegistry::instance().find(type);
    if (!info || !info->create) ctx.fail("unknown component type \"" + type + "\"");
    std::shared_ptr<Component> component = info->create();
    // nlohmann::json walks keys in sorted order, not in the order of the document, so a field's
    // reader cannot count on fields written above it.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type" || key == "comment") continue;
        ctx.enterField(key);
        if (key == "enabled") {
            bool enabled = true;
            FieldCodec<bool>::read(it.value(), enabled, ctx);
            // Set directly, so nothing is enabled here; the flag is looked at when the object
            // becomes active.
            component->enabled_ = enabled;
            continue;
        }
        const FieldInfo* field = info->field(key);
        if (!field) ctx.fail("unknown field (the type has no field of that name)");
        field->read(static_cast<Component*>(component.get()), it.value(), ctx);
    }
    ctx.leaveField();
    // Attached last, so the object only ever receives a component whose fields have all been read;
    // a failure before this discards it.
    object.attach(component);
}

}  // namespace kibo
