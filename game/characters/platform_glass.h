// The holder of one breakable pane: it makes a fresh pane from its template when the old one has
// broken, decides whether the pane gives way to the first contestant that enters it or carries
// weight, and plays the break sounds. The glass bridge and the guard mode drive it.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "framework/audio/audio_config.h"
#include "framework/core/mono_cached.h"

namespace engine {
struct Template;
}

namespace Game {

class PlatformBreakable;

class PlatformGlass final : public DIderazodu::MonoCached {
public:
    bool _isBreakable = false;  // the pane is a trigger that breaks when entered
    // A pane with a PlatformBreakable and a box collider.
    const engine::Template* _prefab = nullptr;
    float _respawnDelay = 2;  // seconds; kept for the editor, nothing reads it
    std::vector<engine::Ref<const DIderazodu::AudioConfig>> _sfxBroken;
    engine::Ref<PlatformBreakable> _current;

    PlatformBreakable* current() const;

    // Makes sure an unbroken pane is in place, at the holder's origin and scale.
    void GenerateBreakable();
    // Breaks the pane in place, once, with a crash of three break sounds.
    void BreakGlass();
    // Plays one break sound; each break of the pane calls it.
    void OnGlassBreak();

    void Start() override;

private:
    void Watch(PlatformBreakable& pane);
};

}  // namespace Game
