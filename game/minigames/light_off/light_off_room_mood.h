// LightOff_RoomMood: how the dormitory looks lit and in the dark. It watches the room's light
// and gives the scene the lit or the dark surroundings (sky, ambient light, rim light and fog),
// with the night's own lights (moonlight, glowing signs) shown only in the dark. The light comes
// back with a flicker, as tired ceiling tubes do.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/environment.h"
#include "engine/scene/game_object.h"
#include "framework/core/mono_cached.h"

namespace Game {

class LightOff_RoomMood final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::GameObject> _roomLight;  // watched
    engine::Ref<engine::GameObject> _night;      // shown only in the dark
    engine::Environment _lit, _dark;
    std::vector<float> _flicker{0.06f, 0.08f, 0.05f, 0.12f};  // seconds: on, off, on, off

    bool dark() const { return m_dark; }

    void Start() override;
    void LateUpdate() override;

private:
    void Show(bool dark);

    bool m_dark = false;
    bool m_roomLit = true;
    double m_flickerStart = -1;  // game time the light came back; -1 when not flickering
};

}  // namespace Game
