/*
 * Turns a trigger contact into a break: the tag of the touched object picks the kind, and its
 * parents are searched for the component to break.
 */
#include "game/minigames/dalgona/dalgona_needle.h"

#include "engine/physics/collider.h"
#include "game/minigames/dalgona/dalgona_candy.h"

namespace Game {

void Dalgona_Needle::OnTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "Segment") {
        SpawnEffect(breakVfx, other.transform().position());
        if (auto* segment = other.gameObject().GetComponentInParent<Dalgona_Segment>())
            segment->DestroyPart();
    } else if (tag == "Candy") {
        SpawnEffect(breakVfx, other.transform().position());
        if (auto* part = other.gameObject().GetComponentInParent<Dalgona_CandyPart>())
            part->DestroyPart();
    } else {
        // Other tags leave here, so they make no break sound.
        return;
    }
    PlayOneOf(breakSfx);
}

}  // namespace Game
