#include "sdk/common/text_count_down.h"

#include <cmath>
#include <string>

#include "engine/core/time.h"

namespace TavrinCommon {

void TextCountDown::StartCountDown(int from, int to, std::function<void()> actionFinish) {
    m_from = static_cast<float>(from);
    m_to = static_cast<float>(to);
    m_actionFinish = std::move(actionFinish);
    m_time = m_from;
    m_running = true;
}

void TextCountDown::Update() {
    if (!m_running) return;
    m_time -= engine::Time::deltaTime();
    if (m_time < m_to) {
        m_time = m_to;
        if (m_actionFinish) m_actionFinish();
        m_running = false;
    }
    Display();
}

void TextCountDown::Display() {
    const std::string text = std::to_string(static_cast<int>(std::trunc(m_time)));
    if (auto* t = textTarget.Get()) t->SetText(text);
    if (auto* t = textMeshTarget.Get()) t->SetText(text);
}

}  // namespace TavrinCommon
