// A count-down written into a label as whole seconds, calling back when it passes its end.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace TavrinCommon {

class TextCountDown final : public engine::Component {
public:
    engine::Ref<engine::Text> textTarget;
    engine::Ref<engine::Text> textMeshTarget;

    void StartCountDown(int from, int to, std::function<void()> actionFinish);
    void Display();
    float time() const { return m_time; }
    bool running() const { return m_running; }

    void Update() override;

private:
    std::function<void()> m_actionFinish;
    float m_time = 0, m_from = 0, m_to = 0;  // seconds
    bool m_running = false;
};

}  // namespace TavrinCommon
