/*
 * Starts the HUD bare; the gameplay switches both pieces on when needed.
 */
#include "game/minigames/marble_shooting/marble_shooting_gui.h"

namespace Game {

void MarbleShooting_GUI::OnEnable() {
    if (_count) _count->gameObject().SetActive(false);
    if (_tutorial) _tutorial->SetActive(false);
}

}  // namespace Game
