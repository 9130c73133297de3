#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/fields.h"
#include "platform/scene/resolver.h"

/// In a component's source file, inside its namespace. Templates know the component by its class name, or by the
/// shorter name given here: `VRK_REGISTER_COMPONENT(VerticalLayout, "column");`
#define VRK_REGISTER_COMPONENT(Class, ...)                                        \
    static const ::VRK::ComponentType& TypeOf##Class =                            \
        ::VRK::ComponentType::Register<Class>(#Class __VA_OPT__(, ) __VA_ARGS__); \
    const ::VRK::ComponentType& Class::GetType() const {                          \
        return TypeOf##Class;                                                     \
    }                                                                             \
    static_assert(std::is_same_v<Class::DescribedComponent, Class>)

/// The same for a class whose name another class of another namespace has: templates know it by `name` alone.
#define VRK_REGISTER_COMPONENT_NAMED(Class, name)                                                   \
    static const ::VRK::ComponentType& TypeOf##Class = ::VRK::ComponentType::Register<Class>(name); \
    const ::VRK::ComponentType& Class::GetType() const {                                            \
        return TypeOf##Class;                                                                       \
    }                                                                                               \
    static_assert(std::is_same_v<Class::DescribedComponent, Class>)

namespace VRK {

/// What the platform knows of a component class. All are registered before `main` and never change.
struct ComponentType {
    /// A listed member: a field, which can be read and copied, or a method, which can be called with up to one value.
    struct Member {
        std::string_view name;
        std::function<void(const Value&, Component&, const Reader&)> read;
        std::function<void(const Component& from, Component& to, const Remap&)> copy;
        std::function<void(Component&, const Value&)> call;
    };

    template <class T>
    static const ComponentType& Register(std::string_view className, std::string_view shortName = {}) {
        ComponentType type{.name = className, .alias = shortName};
        type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        type.inject = [](Component& component, IResolver& resolver) { InjectAs(static_cast<T&>(component), resolver); };
        type.AddMembersOf<T>();
        return Add(std::move(type));
    }

    /// By class name or alias; null when there is none. Throws when two classes answer to it.
    static const ComponentType* Find(std::string_view name);

    /// Sets the fields that a map names, and "enabled".
    void ReadFields(const Value& fields, Component& component, const Reader& reader) const;
    const Member* FindMethod(std::string_view methodName) const;

    std::string_view name;
    std::string_view alias;
    std::unique_ptr<Component> (*create)() = nullptr;
    void (*inject)(Component&, IResolver&) = nullptr;
    std::vector<Member> fields;
    std::vector<Member> methods;

private:
    static const ComponentType& Add(ComponentType type);

    template <class T>
    void AddMembersOf() {
        if constexpr (!std::is_same_v<T, Component>) {
            using namespace boost::describe;
            using Described = typename T::DescribedComponent;
            AddMembersOf<typename T::DescribedBase>();

            const auto add = [this](auto member) { this->AddMember<Described>(member.name, member.pointer); };
            boost::mp11::mp_for_each<describe_members<Described, mod_any_access>>(add);
            boost::mp11::mp_for_each<describe_members<Described, mod_any_access | mod_function>>(add);
        }
    }

    template <class T, class Field, class Class>
        requires(!std::is_function_v<Field>)
    void AddMember(std::string_view memberName, Field Class::*field) {
        fields.push_back({
            .name = memberName,
            .read = [field](const Value& value, Component& to,
                            const Reader& reader) { Read(value, static_cast<T&>(to).*field, reader); },
            .copy =
                [field](const Component& from, Component& to, const Remap& remap) {
                    CopyField(static_cast<const T&>(from).*field, static_cast<T&>(to).*field, remap);
                },
        });
    }

    template <class T, class Class, class... Parameter>
    void AddMember(std::string_view memberName, void (Class::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1, "A wired method takes at most one value");
        methods.push_back(
            {.name = memberName, .call = [method](Component& component, [[maybe_unused]] const Value& value) {
                 (static_cast<T&>(component).*method)(Decode<std::decay_t<Parameter>>(value)...);
             }});
    }

    template <class T>
    static void InjectAs(T& component, IResolver& resolver) {
        if constexpr (!std::is_same_v<T, Component>) {
            using Base = typename T::DescribedBase;
            InjectAs<Base>(component, resolver);
            if constexpr (requires { &T::Inject; }) InjectUnlessInherited<Base>(component, &T::Inject, resolver);
        }
    }

    template <class Base, class T, class Class, class... Parameters>
    static void InjectUnlessInherited(T& component, void (Class::*method)(Parameters...), IResolver& resolver) {
        if constexpr (!std::is_base_of_v<Class, Base>) {
            (component.*method)((void(std::type_identity<Parameters>{}), Dependency<T>{resolver})...);
        }
    }
};

} // namespace VRK
