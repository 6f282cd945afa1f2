/*
 * Stores each TypeInfo under its scene-data name, with a second map from C++ type to that name, so
 * a lookup by type ends in a lookup by name.
 */
#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace kibo {

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

TypeRegistry& TypeRegistry::instance() {
    // Created on first use, because registrars in different source files run during static
    // initialisation in no fixed order.
    static TypeRegistry* registry = new TypeRegistry();
    return *registry;
}

void TypeRegistry::add(TypeInfo info) {
    if (byName_.count(info.name)) throw std::logic_error("component type registered twice: " + info.name);
    byType_[info.type] = info.name;
    // The key is copied first, since info itself is moved from in the next call.
    std::string name = info.name;
    byName_.emplace(std::move(name), std::move(info));
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : find(it->second);
}

std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : byName_) out.push_back(name);
    return out;
}

}  // namespace kibo
