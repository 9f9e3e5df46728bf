// What an arena prop or zone implements to hear a contestant touch it: the contestant's Character
// finds the first one on the other collider's object or above it and calls it with itself.
#pragma once

namespace Game {

class Character;

class ICharacterCollidable {
public:
    virtual void OnCollisionEnterFunc(Character& character) = 0;
    virtual void OnCollisionExitFunc(Character& character) = 0;
    virtual void OnTriggerEnterFunc(Character& character) = 0;
    virtual void OnTriggerExitFunc(Character& character) = 0;

protected:
    ~ICharacterCollidable() = default;
};

}  // namespace Game
