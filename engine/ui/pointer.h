// Touches as the UI sees them. The input layer hands in one PointerInput a finger a frame (the
// mouse is one finger); the event system keeps a PointerEventData for each finger that is down
// and passes it to the listeners it calls.
#pragma once

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

struct PointerInput {
    int id = 0;
    Vec2 position{0};  // game-screen units: 1080 high, origin bottom left
    PointerPhase phase = PointerPhase::Began;
};

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0};       // game-screen units
    Vec2 delta{0};          // movement since the last record of this finger
    Vec2 pressPosition{0};  // where it went down
    double pressTime = 0;   // unscaled seconds

    Ref<GameObject> pointerEnter;  // the object under the finger that was hit
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerClick;  // the object that a release over it would click
    Ref<GameObject> pointerDrag;   // the object that takes the drag, if any
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace engine
