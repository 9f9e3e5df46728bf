// The final fight's sounds, synthesised once on first use: a driving battle loop of drums, bass,
// stabbed chords and a horn lead, and the winner's fanfare.
#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

namespace content::sounds {

std::shared_ptr<const engine::AudioClip> KrakenBattleLoop();
std::shared_ptr<const engine::AudioClip> KrakenFanfare();

}  // namespace content::sounds
