/*
 * Turns editor-set fields into JSON and back, choosing the codec from the C++ type at compile
 * time. TypeBuilder::field, at the end, wraps a member pointer in two type-erased functions that
 * find the owning object and hand its member to FieldCodec. Lists, arrays and records call the
 * codecs of their elements, so types nest freely. Data of the wrong kind ends the read through
 * ctx.fail, a missing resource or template is only reported, and references to objects and
 * components are filled in by fixups, so they stay empty until runDeferred has run.
 */
#pragma once
// How each kind of editor-set field is read from (and written to) scene data. The field's C++ type
// decides how its JSON value is read: a string is a path for an object or component reference, a
// resource path for a resource handle, a template path for a template.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace kibo {

// Only declared here, so non-template code that needs their definitions sits in the .cpp file, and
// the templates need them where they are instantiated.
class SceneObject;
class Component;

using Json = nlohmann::json;

std::string jsonKind(const Json& value);
SceneObject* resolveObjectRef(LoadContext& ctx, const std::string& path, const std::string& location);

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_same_v<V, bool>>> {
    static void read(const Json& j, V& out, LoadContext& ctx) {
        // Strict on purpose of type: 0, 1 and "true" are all refused.
        if (!j.is_boolean()) ctx.fail("expected true or false, got " + jsonKind(j));
        out = j.get<bool>();
    }
    static Json write(const V& v) { return v; }
};

// bool is an integral type too, so it is excluded here; otherwise both specializations would match
// and the choice would be ambiguous.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static void read(const Json& j, V& out, LoadContext& ctx) {
        // Tests how the number is stored, not its value: 3 is accepted, while 3.0 is held as a
        // floating-point number and fails.
        if (!j.is_number_integer()) ctx.fail("expected a whole number, got " + jsonKind(j));
        out = j.get<V>();
    }
    static Json write(const V& v) { return v; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static void read(const Json& j, V& out, LoadContext& ctx) {
        // Whole numbers pass as well, so 2 reads as 2.0.
        if (!j.is_number()) ctx.fail("expected a number, got " + jsonKind(j));
        out = j.get<V>();
    }
    static Json write(const V& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static void read(const Json& j, std::string& out, LoadContext& ctx) {
        if (!j.is_string()) ctx.fail("expected a text, got " + jsonKind(j));
        out = j.get<std::string>();
    }
    static Json write(const std::string& v) { return v; }
};

// Vectors and colours: [x, y], [x, y, z], [r, g, b, a] or objects with those keys.
float readComponent(const Json& j, const char* key, std::size_t index, float fallback, LoadContext& ctx);

template <>
struct FieldCodec<Vec2> {
    // Absent parts become 0 instead of keeping the old value: [3] gives (3, 0).
    static void read(const Json& j, Vec2& out, LoadContext& ctx) {
        out = {readComponent(j, "x", 0, 0, ctx), readComponent(j, "y", 1, 0, ctx)};
    }
    static Json write(const Vec2& v) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vec3> {
    static void read(const Json& j, Vec3& out, LoadContext& ctx) {
        out = {readComponent(j, "x", 0, 0, ctx), readComponent(j, "y", 1, 0, ctx), readComponent(j, "z", 2, 0, ctx)};
    }
    static Json write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Color> {
    static void read(const Json& j, Color& out, LoadContext& ctx);
    // The list form is written even when the colour was read from "#rrggbb" text, so "#ff0000"
    // comes back as [1, 0, 0, 1].
    static Json write(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
};
template <>
struct FieldCodec<Rect> {
    // The object form uses the full keys width and height; the list form takes the same four
    // values in order.
    static void read(const Json& j, Rect& out, LoadContext& ctx) {
        out = {readComponent(j, "x", 0, 0, ctx), readComponent(j, "y", 1, 0, ctx), readComponent(j, "width", 2, 0, ctx),
               readComponent(j, "height", 3, 0, ctx)};
    }
    static Json write(const Rect& r) { return Json::array({r.x, r.y, r.width, r.height}); }
};

// Enumerations are written as their number, or as their name where the type lists its names:
//   template <> struct kibo::EnumNames<Mode> { static constexpr std::pair<Mode, const char*> names[] = {...}; };
template <class E>
struct EnumNames;

template <class E, class = void>
struct HasEnumNames : std::false_type {};
// Chosen only when EnumNames<E> is defined and has a names member; for other enumerations the
// substitution fails quietly and the false version above applies.
template <class E>
struct HasEnumNames<E, std::void_t<decltype(EnumNames<E>::names)>> : std::true_type {};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static void read(const Json& j, V& out, LoadContext& ctx) {
        if (j.is_number_integer()) {
            out = static_cast<V>(j.get<std::int64_t>());
            return;
        }
        // The branch must be if constexpr, because EnumNames<V>::names does not exist for an
        // enumeration without names and would not compile.
        if constexpr (HasEnumNames<V>::value) {
            if (j.is_string()) {
                for (const auto& [value, name] : EnumNames<V>::names)
                    if (j.get<std::string>() == name) {
                        out = value;
                        return;
                    }
                ctx.fail("unknown value \"" + j.get<std::string>() + "\"");
            }
        }
        ctx.fail("expected an enumeration value, got " + jsonKind(j));
    }
    // The first entry with this value supplies the name. A value without a name falls through to
    // its number, which read accepts too.
    static Json write(const V& v) {
        if constexpr (HasEnumNames<V>::value) {
            for (const auto& [value, name] : EnumNames<V>::names)
                if (value == v) return name;
        }
        return static_cast<std::int64_t>(v);
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void read(const Json& j, std::vector<V>& out, LoadContext& ctx) {
        if (!j.is_array()) ctx.fail("expected a list, got " + jsonKind(j));
        // Clearing first makes every element start from its default, so a record that leaves out a
        // field does not inherit it from the old list.
        out.clear();
        // The full size is set before any element is read. Reference codecs keep the address of
        // out[i] for their fixup, and growing the list one by one could move the elements and
        // leave those addresses dangling.
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) FieldCodec<V>::read(j[i], out[i], ctx);
    }
    static Json write(const std::vector<V>& v) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldCodec<V>::write(e));
        return a;
    }
};

template <class V, std::size_t N>
struct FieldCodec<std::array<V, N>> {
    static void read(const Json& j, std::array<V, N>& out, LoadContext& ctx) {
        if (!j.is_array()) ctx.fail("expected a list, got " + jsonKind(j));
        // The size is part of the type, so a list of 2 for an array of 3 fails instead of being
        // padded. Elements are then read over their present values, without the clearing that the
        // vector codec does.
        if (j.size() != N)
            ctx.fail("expected a list of " + std::to_string(N) + " entries, got " + std::to_string(j.size()));
        for (std::size_t i = 0; i < N; ++i) FieldCodec<V>::read(j[i], out[i], ctx);
    }
    static Json write(const std::array<V, N>& v) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldCodec<V>::write(e));
        return a;
    }
};

// References to objects of the same file: the object's path from the file's roots, or null.
template <>
struct FieldCodec<Ref<SceneObject>> {
    static void read(const Json& j, Ref<SceneObject>& out, LoadContext& ctx);
    static Json write(const Ref<SceneObject>& v);
};

std::vector<Component*> componentsOf(SceneObject& object);
std::string objectPathOf(const Component* component);

// References to components: the path of the object that carries it.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void read(const Json& j, Ref<T>& out, LoadContext& ctx) {
        // The reference is emptied at once, so null in the data clears it and it holds no earlier
        // target while the fixup is pending.
        out.reset();
        if (j.is_null()) return;
        if (!j.is_string()) ctx.fail("expected the path of an object, got " + jsonKind(j));
        std::string path = j.get<std::string>();
        std::string location = ctx.location();
        // Path and location are copied because the context moves on before this runs; out is held
        // by reference, so its owner must stay alive and in place until then.
        ctx.defer([&out, &ctx, path, location] {
            SceneObject* object = resolveObjectRef(ctx, path, location);
            T* component = nullptr;
            // Takes the first live component that is a T or derives from it. If an object carries
            // several, the later ones cannot be reached by path.
            for (Component* c : componentsOf(*object))
                if ((component = dynamic_cast<T*>(c))) break;
            // Thrown directly with the saved location, since ctx.fail would name wherever the
            // reader stands by now.
            if (!component) throw SceneDataError(location + ": object \"" + path + "\" has no component of the expected type");
            out = Ref<T>(component);
        });
    }
    static Json write(const Ref<T>& v) {
        // A reference whose target has been destroyed also reads as empty, and so is written as
        // null.
        if (!v) return nullptr;
        return objectPathOf(v.get());
    }
};

// Resources: a path under the resources folder, loaded through the type's ResourceTraits.
template <class R>
struct ResourceTraits;  // static std::shared_ptr<R> load(const std::string& path); static std::string pathOf(const R&)

template <class R, class = void>
struct IsResource : std::false_type {};
// The call inside decltype is never run; it only asks whether ResourceTraits<R> offers a load that
// takes a string.
template <class R>
struct IsResource<R, std::void_t<decltype(ResourceTraits<R>::load(std::string()))>> : std::true_type {};

template <class R>
struct FieldCodec<std::shared_ptr<R>, std::enable_if_t<IsResource<R>::value>> {
    static void read(const Json& j, std::shared_ptr<R>& out, LoadContext& ctx) {
        out.reset();
        if (j.is_null()) return;
        if (!j.is_string()) ctx.fail("expected a resource path, got " + jsonKind(j));
        // Loaded right away, not deferred, because a resource does not depend on the other objects
        // of the file.
        out = ResourceTraits<R>::load(j.get<std::string>());
        // Reported instead of failed: loading goes on and the field stays null.
        if (!out) ctx.report("resource \"" + j.get<std::string>() + "\" is missing or cannot be read");
    }
    static Json write(const std::shared_ptr<R>& v) {
        if (!v) return nullptr;
        return ResourceTraits<R>::pathOf(*v);
    }
};

// An object template (a file under templates/), instantiated later.
struct TemplateRef {
    // Relative to the templates folder and without the ending: templateExists looks up "ui/button"
    // as templates/ui/button.json.
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const TemplateRef&) const = default;
};
bool templateExists(const std::string& path);

template <>
struct FieldCodec<TemplateRef> {
    static void read(const Json& j, TemplateRef& out, LoadContext& ctx) {
        out = {};
        if (j.is_null()) return;
        if (!j.is_string()) ctx.fail("expected a template path, got " + jsonKind(j));
        out.path = j.get<std::string>();
        // The path is kept even when the file is missing, so writing the field again does not lose
        // it.
        if (!templateExists(out.path)) ctx.report("template \"" + out.path + "\" does not exist");
    }
    // Empty is written as null, which read turns back into an empty path.
    static Json write(const TemplateRef& v) { return v.path.empty() ? Json(nullptr) : Json(v.path); }
};

// Plain records with a describe hook: a JSON object whose keys are the record's fields.
template <class R, class = void>
struct IsRecord : std::false_type {};
// A component may have a describe hook too, but it is not a record: it is excluded so that it is
// not read in place as plain data.
template <class R>
struct IsRecord<R, std::void_t<decltype(R::describe(std::declval<TypeBuilder<R>&>()))>>
    : std::bool_constant<!std::is_base_of_v<Component, R>> {};

void readRecordFields(const TypeInfo& info, void* target, const Json& j, LoadContext& ctx);
Json writeRecordFields(const TypeInfo& info, const void* target);

template <class R>
const TypeInfo& recordInfo() {
    // Built on the first call for each R and reused from then on; the initialization of a local
    // static is thread-safe. The typeid name differs between compilers, so it must not be stored
    // in data.
    static const TypeInfo info = describeType<R>(typeid(R).name());
    return info;
}

template <class R>
struct FieldCodec<R, std::enable_if_t<IsRecord<R>::value>> {
    // Reads over the existing record: fields not named in the JSON keep the values they have in
    // out.
    static void read(const Json& j, R& out, LoadContext& ctx) { readRecordFields(recordInfo<R>(), &out, j, ctx); }
    static Json write(const R& v) { return writeRecordFields(recordInfo<R>(), &v); }
};

// Records held by pointer (lists of shared records in scene data).
template <class R>
struct FieldCodec<std::shared_ptr<R>, std::enable_if_t<IsRecord<R>::value>> {
    static void read(const Json& j, std::shared_ptr<R>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        // A new record for each read, so omitted fields get the defaults of R and two list entries
        // never share one instance. It must live until the fixups have run if it contains
        // references.
        out = std::make_shared<R>();
        readRecordFields(recordInfo<R>(), out.get(), j, ctx);
    }
    static Json write(const std::shared_ptr<R>& v) {
        if (!v) return nullptr;
        return writeRecordFields(recordInfo<R>(), v.get());
    }
};

}  // namespace kibo

namespace kibo {
namespace detail {
// Components pass themselves as Component*, records as themselves.
template <class T>
T* fieldOwner(void* target) {
    // A void pointer may only be cast back to the type it came from, so a component must be passed
    // in as Component*, not as T*. The dynamic_cast then finds the T part, and gives null if the
    // object is not a T.
    if constexpr (std::is_base_of_v<Component, T>)
        return dynamic_cast<T*>(static_cast<Component*>(target));
    else
        return static_cast<T*>(target);
}
}  // namespace detail

// V is deduced from the member pointer, and that alone picks the codec. The definition stands here
// because it needs FieldCodec and fieldOwner.
template <class T>
template <class V>
TypeBuilder<T>& TypeBuilder<T>::field(std::string name, V T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    // Only the member pointer is captured, so one FieldInfo serves every instance of T; the object
    // arrives with each call.
    f.read = [member](void* target, const nlohmann::json& value, LoadContext& ctx) {
        FieldCodec<V>::read(value, detail::fieldOwner<T>(target)->*member, ctx);
    };
    f.write = [member](const void* target) {
        // fieldOwner takes a non-const pointer, hence the cast; write only reads the member.
        return FieldCodec<V>::write(detail::fieldOwner<T>(const_cast<void*>(target))->*member);
    };
    info_.fields.push_back(std::move(f));
    // Returned so that a describe hook can chain its fields.
    return *this;
}
}  // namespace kibo
