// Templates (object trees built by a function) and assets (configuration objects), registered by
// resource path in one catalogue. Loaded by path at once, or by reference asynchronously with a
// release that unloads what nobody holds.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/game_object.h"

namespace engine {

// An object tree made by a function. Building fills the root it is given.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

// Builds a template as a new tree; its components wake once the whole tree is built.
GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
GameObject& Instantiate(const Template& t, Vec3 position, Quat rotation,
                        Transform* parent = nullptr);
// A copy of an object that came from a template builds that template again, at the original's
// pose; an object made any other way can't be copied and throws.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

// The base of configuration assets.
class Asset : public Object {
public:
    const std::string& path() const { return m_path; }

private:
    friend class Assets;
    std::string m_path;
};

class Assets;

// An asset load in flight; done on the next frame's asset step.
template <class T>
class AssetLoad {
public:
    bool isDone() const { return m_done; }
    T* result() const { return m_result.Get(); }
    Signal<> completed;

private:
    friend class Assets;
    Ref<T> m_result;
    bool m_done = false;
};

class Assets {
public:
    static Assets& Current();
    Assets();
    ~Assets();

    void RegisterTemplate(std::string path, Template t);
    template <class T>
    void RegisterAsset(std::string path, std::function<std::unique_ptr<T>()> make);

    // By path, at once; nullptr when the catalogue has no such thing of that type.
    const Template* LoadTemplate(std::string_view path) const;
    template <class T>
    T* Load(std::string_view path);

    // By reference: completes next frame; each load holds the asset until released.
    template <class T>
    std::shared_ptr<AssetLoad<T>> LoadAsync(std::string_view path);
    void Release(std::string_view path);
    int holdCount(std::string_view path) const;

    // Builds a template by reference on the next frame; the template stays held until released.
    std::shared_ptr<AssetLoad<GameObject>> InstantiateAsync(std::string_view templatePath,
                                                            Transform* parent = nullptr);

    // Drops every loaded asset that no reference holds; completes on the next asset step.
    std::shared_ptr<AssetLoad<Asset>> UnloadUnusedAssets();

    // Called by the frame loop once a frame.
    void Process();

private:
    struct Entry {
        std::function<std::unique_ptr<Asset>()> make;
        std::unique_ptr<Asset> loaded;
        int holds = 0;
    };
    Asset* LoadEntry(std::string_view path);

    std::map<std::string, Template, std::less<>> m_templates;
    std::map<std::string, Entry, std::less<>> m_assets;
    std::vector<std::function<void()>> m_pending;
};

template <class T>
void Assets::RegisterAsset(std::string path, std::function<std::unique_ptr<T>()> make) {
    static_assert(std::is_base_of_v<Asset, T>);
    m_assets[std::move(path)].make = [make = std::move(make)]() -> std::unique_ptr<Asset> {
        return make();
    };
}

template <class T>
T* Assets::Load(std::string_view path) {
    return dynamic_cast<T*>(LoadEntry(path));
}

template <class T>
std::shared_ptr<AssetLoad<T>> Assets::LoadAsync(std::string_view path) {
    auto load = std::make_shared<AssetLoad<T>>();
    auto it = m_assets.find(path);
    if (it != m_assets.end()) ++it->second.holds;
    m_pending.push_back([this, load, key = std::string(path)] {
        load->m_result = Load<T>(key);
        load->m_done = true;
        load->completed.Raise();
    });
    return load;
}

}  // namespace engine
