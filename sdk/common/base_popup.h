// A popup of the common layer: a singleton made from its template, shown with named arguments,
// its panel scaling in on show and out on close (game time), destroyed when closed, so that the
// next show makes a fresh one.
#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "sdk/common/singleton.h"

namespace TavrinCommon {

struct PopupAdvancedConfig {
    bool animScaleWhenShow = true;
    bool animScaleWhenClose = true;
    float timeAnimScaleShow = 0.3f;   // seconds
    float timeAnimScaleClose = 0.2f;  // seconds
};

template <class T>
class BasePopup : public SingletonPrefab<T> {
public:
    PopupAdvancedConfig advancedConfig;
    engine::Ref<engine::GameObject> body;  // the popup's panel
    bool closing = false;

    virtual void Show(std::vector<std::pair<std::string, std::any>> datas = {}) {
        m_dataDic.clear();
        for (auto& [key, value] : datas)
            if (!m_dataDic.emplace(key, std::move(value)).second)
                throw std::invalid_argument("the argument " + key + " is given twice");
        if (engine::GameObject* b = body.Get()) b->SetActive(true);
        closing = false;
        this->gameObject().SetActive(true);
        if (m_tweenerClose.isActive()) m_tweenerClose.Kill();
        PopupShowBegin();
        if (closing) return;
        if (auto* rect = this->gameObject().template GetComponent<engine::RectTransform>())
            rect->Stretch();
        engine::GameObject* b = body.Get();
        if (!b || !advancedConfig.animScaleWhenShow) return PopupShowComplete();
        b->transform().SetLocalScale(engine::Vec3(0));
        engine::Tweens::Scale(b->transform(), 1.0f, advancedConfig.timeAnimScaleShow)
            .SetOwner(*this)
            .OnComplete([this] { PopupShowComplete(); });
    }

    virtual void Close() {
        engine::GameObject* b = body.Get();
        if (b && advancedConfig.animScaleWhenClose) {
            b->transform().SetLocalScale(engine::Vec3(1));
            engine::Ref<engine::GameObject> self(&this->gameObject());
            m_tweenerClose =
                engine::Tweens::Scale(b->transform(), 0.0f, advancedConfig.timeAnimScaleClose)
                    .OnComplete([self] {
                        if (engine::GameObject* o = self.Get()) engine::Destroy(*o);
                    });
        } else {
            engine::Destroy(this->gameObject());
        }
        closing = true;
    }

    // The value the last show gave for key, or def when it gave none of that type.
    template <class V>
    V GetData(const std::string& key, V def) const {
        auto it = m_dataDic.find(key);
        if (it == m_dataDic.end()) return def;
        if (const V* v = std::any_cast<V>(&it->second)) return *v;
        return def;
    }

protected:
    virtual void PopupShowBegin() = 0;
    virtual void PopupShowComplete() = 0;

private:
    std::map<std::string, std::any> m_dataDic;
    engine::Tween m_tweenerClose;
};

}  // namespace TavrinCommon
