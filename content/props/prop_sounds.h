// The props' sounds, synthesised on first use: glass giving way, a platform's creak (three
// pitches, walked through as a contestant runs across fading platforms) and a teleporter's zap.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace content::sounds {

std::shared_ptr<const engine::AudioClip> GlassShatter(int variant);  // 0, 1 or 2
std::shared_ptr<const engine::AudioClip> Creak(int step);            // 0, 1 or 2
std::shared_ptr<const engine::AudioClip> TeleportZap();

}  // namespace content::sounds
