/*
 * Holds the parts of the codecs that need the full Engine and SceneObject definitions or are
 * shared between the templates: error wording, vector and colour parts, object references and
 * record fields. A reader checks the JSON kind first and calls ctx.fail, which throws, on a
 * mismatch. Object references take two steps: the path is noted while reading and looked up when
 * the deferred fixups run.
 */
#include "engine/core/FieldCodecs.h"

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace kibo {

std::string jsonKind(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a truth value";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return "the number " + value.dump();
        case Json::value_t::string: return "the text " + value.dump();
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "an unreadable value";
    }
}

// A short list or a missing key takes the fallback, so [1, 2] read as a Vec3 gives z = 0. An entry
// that is present but not a number fails.
float readComponent(const Json& j, const char* key, std::size_t index, float fallback, LoadContext& ctx) {
    if (j.is_array()) {
        if (index >= j.size()) return fallback;
        if (!j[index].is_number()) ctx.fail(std::string("expected a number for ") + key + ", got " + jsonKind(j[index]));
        return j[index].get<float>();
    }
    if (j.is_object()) {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        if (!it->is_number()) ctx.fail(std::string("expected a number for ") + key + ", got " + jsonKind(*it));
        return it->get<float>();
    }
    ctx.fail("expected a list of numbers, got " + jsonKind(j));
}

void FieldCodec<Color>::read(const Json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        std::string s = j.get<std::string>();
        // "#ff8000" gives the pairs 255, 128 and 0, so about (1, 0.5, 0) with alpha 1. When stoi
        // throws, the empty catch lets control drop to ctx.fail, which names the location.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            auto hex = [&](std::size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
            try {
                out = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
                return;
            } catch (const std::exception&) {
            }
        }
        ctx.fail("expected a colour as [r, g, b, a] or \"#rrggbb\", got " + jsonKind(j));
    }
    out = {readComponent(j, "r", 0, 1, ctx), readComponent(j, "g", 1, 1, ctx), readComponent(j, "b", 2, 1, ctx),
           readComponent(j, "a", 3, 1, ctx)};
}

// Takes the location as text because it runs from a fixup, when ctx no longer points at the field
// that held the path.
SceneObject* resolveObjectRef(LoadContext& ctx, const std::string& path, const std::string& location) {
    SceneObject* object = ctx.resolve(path);
    if (!object) throw SceneDataError(location + ": no object at path \"" + path + "\" in this file");
    return object;
}

void FieldCodec<Ref<SceneObject>>::read(const Json& j, Ref<SceneObject>& out, LoadContext& ctx) {
    out.reset();
    if (j.is_null()) return;
    if (!j.is_string()) ctx.fail("expected the path of an object, got " + jsonKind(j));
    std::string path = j.get<std::string>();
    std::string location = ctx.location();
    // Captures out by reference, so the field must stay at the same address until runDeferred has
    // run.
    ctx.defer([&out, &ctx, path, location] { out = Ref<SceneObject>(resolveObjectRef(ctx, path, location)); });
}

Json FieldCodec<Ref<SceneObject>>::write(const Ref<SceneObject>& v) {
    if (!v) return nullptr;
    return v->path();
}

std::vector<Component*> componentsOf(SceneObject& object) {
    std::vector<Component*> out;
    for (const auto& c : object.components())
        if (!c->isDestroyed()) out.push_back(c.get());
    return out;
}

std::string objectPathOf(const Component* component) { return component->sceneObject().path(); }

bool templateExists(const std::string& path) {
    Engine* engine = Engine::current();
    // With no engine there is no content folder to look in, so the template counts as present.
    if (!engine) return true;
    // The error code overload turns a file system error into false instead of an exception.
    std::error_code ec;
    return std::filesystem::exists(engine->contentDir() / "templates" / (path + ".json"), ec);
}

void readRecordFields(const TypeInfo& info, void* target, const Json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected an object with fields, got " + jsonKind(j));
    // Walks the keys in the JSON, not the fields of the type, so a field the data leaves out keeps
    // the value target already had.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo* field = info.field(it.key());
        if (!field) ctx.fail("unknown field \"" + it.key() + "\"");
        field->read(target, it.value(), ctx);
    }
}

Json writeRecordFields(const TypeInfo& info, const void* target) {
    Json out = Json::object();
    for (const auto& f : info.fields) out[f.name] = f.write(target);
    return out;
}

}  // namespace kibo
