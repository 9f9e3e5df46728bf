// Two more ways to give a type one shared instance: a configuration asset loaded once from the
// resource folder "ScriptableObjectSingletons" by the type's full name, and a plain object made on
// first use.
#pragma once

#include <memory>
#include <string>

#include "engine/core/type_name.h"
#include "engine/scene/assets.h"

namespace DIderazodu {

template <class T>
class ScriptableObjectSingleton : public engine::Asset {
public:
    static constexpr const char* s_rootFolderName = "ScriptableObjectSingletons";

    // The loaded asset, or nothing when the catalogue has none; a missing asset is looked for
    // again at the next call.
    static T* instance() {
        if (!s_instance) {
            const std::string path =
                std::string(s_rootFolderName) + "/" + engine::DottedName(engine::TypeName<T>());
            s_instance = engine::Assets::Current().Load<T>(path);
        }
        return s_instance.Get();
    }

    static std::string ResourcePath() {
        return std::string(s_rootFolderName) + "/" + engine::DottedName(engine::TypeName<T>());
    }

private:
    static inline engine::Ref<T> s_instance;
};

template <class T>
class Singleton {
public:
    static T& instance() {
        if (!Holder()) Holder() = std::make_unique<T>();
        return *Holder();
    }
    // An empty value makes the next instance() make a new one.
    static void SetInstance(std::unique_ptr<T> value) { Holder() = std::move(value); }

private:
    static std::unique_ptr<T>& Holder() {
        static std::unique_ptr<T> s_instance;
        return s_instance;
    }
};

}  // namespace DIderazodu
