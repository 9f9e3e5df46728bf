/*
 * Turns pointer and key events into a button's look and signals. The handlers record which fingers
 * and key hold it, then call Refresh, which derives the state afresh and moves the face, tints the
 * graphic and raises press or release on a change. Clicks are raised apart from that, by the
 * pointer click or the key's release.
 */
#include "engine/ui/button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

bool Button::interactable() const {
    return _interactable && ResolveGroups(gameObject()).interactable;
}

void Button::SetInteractable(bool on) {
    _interactable = on;
    Refresh();
}

ButtonState Button::state() const {
    if (!interactable()) return ButtonState::Disabled;
    if (m_keyHeld) return ButtonState::Pressed;
    // A finger that slid off no longer shows as pressed, but it still counts as held, so onRelease
    // waits until it lifts.
    for (int id : m_pressing)
        if (m_over.contains(id)) return ButtonState::Pressed;
    return ButtonState::Normal;
}

void Button::OnEnable() {
    if (Text* label = _keyLabel.Get()) label->SetText(_key);
    Refresh();
}

void Button::OnDisable() {
    // Cleared before Refresh, so that a button disabled while held puts its face back and raises
    // onRelease.
    m_pressing.clear();
    m_over.clear();
    m_keyHeld = false;
    Refresh();
}

void Button::Refresh() {
    const ButtonState s = state();
    if (RectTransform* face = _face.Get()) {
        // The rest position is read once, before any offset is applied; later calls start from it,
        // so presses don't add up.
        if (!m_restKnown) m_faceRest = face->_anchoredPosition;
        m_restKnown = true;
        face->_anchoredPosition = m_faceRest + (s == ButtonState::Pressed ? _pressOffset : Vec2{0});
    }
    Graphic* g = _targetGraphic ? _targetGraphic.Get() : gameObject().GetComponent<Graphic>();
    if (g) {
        g->SetTint(s == ButtonState::Disabled  ? _disabledTint
                   : s == ButtonState::Pressed ? _pressedTint
                                               : _normalTint);
    }
    // The press and release signals follow the held state, whichever finger or key holds it.
    const bool down = interactable() && (m_keyHeld || !m_pressing.empty());
    if (down != m_wasDown) {
        // Stored before raising, so a handler that leads back here doesn't raise the same signal
        // twice.
        m_wasDown = down;
        if (down)
            onPress.Raise();
        else
            onRelease.Raise();
    }
}

void Button::OnPointerDown(PointerEventData& e) {
    if (!interactable()) return;
    m_pressing.insert(e.pointerId);
    m_over.insert(e.pointerId);
    Refresh();
}

void Button::OnPointerUp(PointerEventData& e) {
    m_pressing.erase(e.pointerId);
    Refresh();
}

void Button::OnPointerClick(PointerEventData&) {
    if (interactable()) onClick.Raise();
}

void Button::OnPointerEnter(PointerEventData& e) {
    m_over.insert(e.pointerId);
    Refresh();
}

void Button::OnPointerExit(PointerEventData& e) {
    m_over.erase(e.pointerId);
    Refresh();
}

void Button::OnKey(std::string_view key, bool down) {
    if (_key.empty() || key != _key) return;
    if (down) {
        if (!interactable()) return;
        m_keyHeld = true;
        Refresh();
    } else if (m_keyHeld) {
        m_keyHeld = false;
        Refresh();
        // Asked again, because the button may have been switched off while the key was held.
        if (interactable()) onClick.Raise();
    }
}

}  // namespace engine
