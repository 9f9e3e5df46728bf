// The picture booth: a mini-game's card picture for the game lists, drawn from its real models.
// A small set is built far below the scene, out of every camera's sight, photographed once into
// a UI texture and taken down again.
#pragma once

#include <functional>

#include "engine/core/maths.h"
#include "engine/ui/sprite.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace content {

struct BoothShot {
    engine::Vec3 eye{0, 1, -1};  // the camera, relative to the booth
    engine::Vec3 target{0};      // what it looks at, relative to the booth
    float fieldOfView = 45;      // degrees
    engine::Color background{1};
    engine::Vec3 sun{55, 30, 0};  // the light's angles, degrees
};

inline constexpr int kBoothPictureWidth = 320, kBoothPictureHeight = 200;

// Builds the set with `dress` under the booth's root and takes its picture, 320 x 200 pixels;
// without a renderer (a headless run) a sprite of that size with no texture.
engine::Sprite TakeBoothPicture(engine::Engine& engine,
                                const std::function<void(engine::Transform& booth)>& dress,
                                const BoothShot& shot);

}  // namespace content
