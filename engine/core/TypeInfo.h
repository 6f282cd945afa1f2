#pragma once
// Reflection records of component and record types: their fields and named methods.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kibo {

class Component;
class LoadContext;

// static void read(const nlohmann::json&, V&, LoadContext&); static nlohmann::json write(const V&)
template <class V, class Enable = void>
struct FieldCodec;

struct FieldInfo {
    std::string name;
    std::function<void(void* target, const nlohmann::json& value, LoadContext& ctx)> read;
    std::function<nlohmann::json(const void* target)> write;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<Component>()> create;  // empty for records
    std::vector<FieldInfo> fields;
    std::map<std::string, std::function<void(Component&)>, std::less<>> methods;

    const FieldInfo* field(std::string_view fieldName) const;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class V>
    TypeBuilder& field(std::string name, V T::*member);
    // Takes over the fields and methods a base class declared.
    template <class Base>
    TypeBuilder& base() {
        TypeInfo baseInfo;
        TypeBuilder<Base> builder(baseInfo);
        Base::describe(builder);
        for (auto& f : baseInfo.fields) info_.fields.push_back(f);
        for (auto& [name, m] : baseInfo.methods) info_.methods.emplace(name, m);
        return *this;
    }
    TypeBuilder& method(std::string name, void (T::*fn)()) {
        info_.methods.emplace(std::move(name), [fn](Component& c) { (dynamic_cast<T&>(c).*fn)(); });
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
TypeInfo describeType(std::string name) {
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    TypeBuilder<T> builder(info);
    T::describe(builder);
    return info;
}

}  // namespace kibo
