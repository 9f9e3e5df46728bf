// The contestant events that travel on the static bus: the player's death and revive, an NPC's
// death, the sniper scope, and two reserved records for the block and skill buttons.
#pragma once

#include "engine/core/ref.h"

namespace Game {

class Character;

// The player's contestant died; the mini-games end the round as lost.
struct Event_Player_Die {
    explicit Event_Player_Die(Character* character) : character(character) {}
    engine::Ref<Character> character;
};

// The player's contestant came (back) to life; the cameras place themselves behind it.
struct Event_Player_Revive {
    explicit Event_Player_Revive(Character* character) : character(character) {}
    engine::Ref<Character> character;
};

// An NPC died. Posted with a record (isPlayerKill true) only when the player made the kill; every
// other death is posted as nullptr, so a listener tests for the record before reading it.
struct Event_AI_Die {
    explicit Event_AI_Die(bool isPlayerKill) : isPlayerKill(isPlayerKill) {}
    bool isPlayerKill;
};

// The sniper scope opened (true) or closed (false).
struct Event_Player_RoleGuar_Scope {
    explicit Event_Player_RoleGuar_Scope(bool open) : open(open) {}
    bool open;
};

// Reserved: nothing posts or hears these yet.
struct Event_Player_Block {};
struct Event_Player_Skill {};

}  // namespace Game
