#pragma once
// The component registry: each component type declares its scene-data name, its editor-set fields and
// the methods that delayed calls may name, once:
//
//   class Blinker : public kibo::Component {
//       KIBO_COMPONENT(Blinker)
//   public:
//       float interval = 1;
//       kibo::Ref<kibo::SceneObject> target;
//       void blink();
//   };
//   // Blinker.cpp
//   KIBO_REGISTER_COMPONENT(Blinker, "Blinker")
//   void Blinker::describe(kibo::TypeBuilder<Blinker>& t) {
//       t.field("interval", &Blinker::interval).field("target", &Blinker::target).method("blink", &Blinker::blink);
//   }
//
// Plain records read from scene data declare `static void describe(kibo::TypeBuilder<Record>&)` too.

#include "engine/core/FieldCodecs.h"
#include "engine/core/TypeInfo.h"

namespace kibo {

class TypeRegistry {
public:
    static TypeRegistry& instance();

    void add(TypeInfo info);
    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, TypeInfo, std::less<>> byName_;
    std::map<std::type_index, std::string> byType_;
};

template <class T>
struct ComponentRegistrar {
    explicit ComponentRegistrar(const char* name) {
        TypeInfo info = describeType<T>(name);
        info.create = [] { return std::static_pointer_cast<Component>(std::shared_ptr<T>(new T())); };
        TypeRegistry::instance().add(std::move(info));
    }
};

}  // namespace kibo

// In the class body: declares the describe hook and lets the registry construct the type.
#define KIBO_COMPONENT(Type)                     \
    friend struct ::kibo::ComponentRegistrar<Type>; \
                                                 \
public:                                          \
    static void describe(::kibo::TypeBuilder<Type>& t);

#define KIBO_CONCAT_INNER(a, b) a##b
#define KIBO_CONCAT(a, b) KIBO_CONCAT_INNER(a, b)
// In one source file: registers the type under its scene-data name.
#define KIBO_REGISTER_COMPONENT(Type, Name) \
    static const ::kibo::ComponentRegistrar<Type> KIBO_CONCAT(kiboRegistrar_, __COUNTER__){Name};

