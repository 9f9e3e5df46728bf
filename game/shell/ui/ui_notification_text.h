// UINotificationText: the game's one toast. Push shows a short message above every open view: it
// pops in, rises, holds and fades out, in real time so that it plays while the game is paused.
// A push while a toast shows replaces its text and starts it over. The toast lives under the
// view container, so it survives scene loads.
#pragma once

#include <array>
#include <string>

#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/ui/text.h"
#include "framework/core/mono_cached.h"

namespace Game {

class UINotificationText final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::Text> _txtMain;
    float _fadeInDuration = 0.35f;  // seconds
    float _scaleDuration = 0.25f;   // seconds
    engine::Ease _scaleEase = engine::Ease::Linear;
    engine::Vec2 _anchorY{0.7f, 0.75f};  // panel height from and to, as fractions of the toast's
    float _moveDuration = 0.4f;          // seconds
    engine::Ease _moveEase = engine::Ease::Linear;
    float _fadeOutDelay = 0.5f;     // seconds held
    float _fadeOutDuration = 0.9f;  // seconds

    // Shows the toast; logs a warning when the game has no toast template.
    static void Push(const std::string& msg);

    void Show(const std::string& msg);
    const engine::Sequence& sequence() const { return _sequence; }

    void OnDestroy() override { _sequence.Kill(); }

private:
    void BuildSequence();

    static inline std::array<engine::Ref<UINotificationText>, 1> s_pool;
    static inline size_t s_poolIndex = 0;

    engine::Sequence _sequence;
};

}  // namespace Game
