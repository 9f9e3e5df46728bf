// What a mini-game's per-contestant combat component implements so that the hit frame of a melee
// attack reaches it without this folder knowing the mini-game: a strike that deals damage to what
// the fighter sees, or one that kills it outright.
#pragma once

namespace Game {

class ICharacterMeleeHit {
public:
    virtual void DealDamage() = 0;

protected:
    ~ICharacterMeleeHit() = default;
};

class ICharacterMeleeKill {
public:
    virtual void KillTarget() = 0;

protected:
    ~ICharacterMeleeKill() = default;
};

}  // namespace Game
