// The view stack: every pushed view sits under the container's screen canvas, the last one on
// top; the view under the top one is blocked. A change of the active scene closes them all.
#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "framework/core/mono_singleton.h"
#include "framework/views/view.h"

namespace DIderazodu {

class ViewContainer final : public MonoSingleton<ViewContainer> {
public:
    // The canvas template the container builds itself from, when the catalogue has it.
    static constexpr const char* kCanvasTemplate = "UI/ViewContainer";

    // The pushed view once its template is loaded and its opening has started; none while
    // another push is still loading, or when the template is missing or holds no View.
    engine::Task<View*> PushAsync(std::string viewAsset);

    View* GetTopView() const;
    void PopTopView();
    void BlockTopView();
    void RevealTopView();
    const std::vector<engine::Ref<View>>& views() const { return _views; }
    bool isTransiting() const { return _isTransiting; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Remove(View& view);

    std::vector<engine::Ref<View>> _views;
    bool _isTransiting = false;
    engine::ConnectionId m_sceneChanged = 0;
};

namespace ViewHelper {
engine::Task<View*> PushAsync(std::string viewAsset);
}

}  // namespace DIderazodu
