// A chunky button: its face sinks by a press-in offset while a finger holds it, its graphic is
// tinted for the normal, pressed and disabled states, and a release over it clicks. It may be
// given a key, which it shows on a label and answers to as a finger would (Space for jump).
#pragma once

#include <set>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_step.h"
#include "engine/ui/pointer_listeners.h"

namespace engine {

class Graphic;
class RectTransform;
class Text;

enum class ButtonState { Normal, Pressed, Disabled };

class Button final : public Component,
                     public LayoutStep,
                     public PointerDownListener,
                     public PointerUpListener,
                     public PointerClickListener,
                     public PointerEnterListener,
                     public PointerExitListener,
                     public KeyListener {
public:
    bool _interactable = true;
    Ref<RectTransform> _face;     // what sinks when pressed; the lip under it stays
    Vec2 _pressOffset{0, -10};    // canvas units
    Ref<Graphic> _targetGraphic;  // tinted by state; none: the first graphic on the object
    Color _normalTint{1, 1, 1, 1};
    Color _pressedTint{0.92f, 0.92f, 0.92f, 1};
    Color _disabledTint{0.6f, 0.6f, 0.6f, 0.7f};
    std::string _key;     // a key that works it too, as its name comes from the input
    Ref<Text> _keyLabel;  // shows _key

    Signal<> onClick;
    Signal<> onPress;    // a finger or the key went down on it
    Signal<> onRelease;  // ... and let go

    ButtonState state() const;
    // Its own switch and those of the canvas groups above it.
    bool interactable() const;
    void SetInteractable(bool on);

    void OnEnable() override;
    void OnDisable() override;
    void ApplyLayout() override { Refresh(); }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnKey(std::string_view key, bool down) override;

private:
    void Refresh();

    std::set<int> m_pressing;  // fingers that went down on it and are still down
    std::set<int> m_over;      // fingers over it
    bool m_keyHeld = false;
    bool m_restKnown = false;
    Vec2 m_faceRest{0};
    bool m_wasDown = false;
};

}  // namespace engine
