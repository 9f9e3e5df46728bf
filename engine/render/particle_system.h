// Particle effects: a burst at the start and a steady rate while the effect runs, each particle
// flying off at a random speed under gravity, growing or shrinking and changing colour over its
// life. All of a system's particles draw in one call, as round blobs that face the camera. When the
// effect has run and its last particle is gone, the system removes its object (a hit's burst
// of paint cleans up after itself).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/draw_item.h"

namespace engine {

class ParticleSystem final : public RenderHook {
public:
    float _duration = 1;  // seconds the rate emits for
    bool _loop = false;   // emits again each _duration, and never ends
    int _burst = 0;       // particles at the start of each run
    float _rate = 0;      // particles a second while it runs
    int _maxParticles = 500;
    Vec2 _lifetime{0.6f, 1.0f};  // seconds, a random value between the two
    Vec2 _speed{2, 4};           // metres a second
    // Directions within this angle of the object's up axis: 180 is every way.
    float _spreadAngle = 180;     // degrees
    Vec3 _gravity{0, -9.81f, 0};  // metres a second squared
    float _drag = 0;              // 1/seconds: the share of speed lost each second
    Vec2 _size{0.2f, 0.05f};      // metres, at birth and at death
    Color _startColor{1};
    Color _endColor{1};
    bool _removeWhenDone = true;  // destroys the object when the effect is over
    // Null: unlit vertex colours (opaque). An additive material makes glows.
    std::shared_ptr<Material> _material;

    struct Particle {
        Vec3 position, velocity;
        float age, lifetime;
    };
    const std::vector<Particle>& particles() const { return m_particles; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    // True once the effect has emitted everything and the last particle has died.
    bool finished() const;
    // Starts again from the beginning (what OnEnable does); the burst comes with the next update.
    void Restart();
    // Adds particles now, as a burst does.
    void Emit(int count);

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;

private:
    Random m_random;
    std::vector<Particle> m_particles;
    std::shared_ptr<Mesh> m_mesh;
    float m_time = 0;         // seconds into the current run
    float m_owed = 0;         // particles of the rate not yet emitted
    bool m_done = false;      // removal asked for
    bool m_burstDue = false;  // the burst waits for the first update, when the fields are set
};

}  // namespace engine
