/*
 * Turns its object a little each frame, scaled by frame time so that the speed does not depend on
 * frame rate.
 */
#include "game/characters/gun_rotation.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"

void Gun_rotation::Update() { transform().Rotate({0, RotateSpeed * engine::Time::deltaTime(), 0}); }
