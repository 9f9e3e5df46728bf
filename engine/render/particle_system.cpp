/*
 * Simulates particles on the CPU and turns them into one mesh of camera-facing discs. Enabling
 * calls Restart, which only marks the burst as due; Update then emits it, moves and ages the
 * particles, adds those the rate owes and finally checks for the end. CollectDraws reads the
 * particles without changing them.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

void ParticleSystem::OnCreate() { m_random = Random::Fresh(); }

void ParticleSystem::OnEnable() {
    RenderHook::OnEnable();
    Restart();
}

void ParticleSystem::Restart() {
    m_particles.clear();
    m_time = 0;
    m_owed = 0;
    m_done = false;
    m_burstDue = true;  // on the first update, once the fields are set
}

// The time test matters: before the first update the list is empty too.
bool ParticleSystem::finished() const {
    return !_loop && m_time >= _duration && m_particles.empty();
}

void ParticleSystem::Emit(int count) {
    // Particles are placed in world space, so those in flight don't follow the object when it
    // moves.
    const Vec3 origin = transform().position();
    const Quat turn = transform().rotation();
    // 0 degrees gives 1, straight up; 90 gives 0, a half sphere; 180 gives -1, every direction.
    const float cosSpread = std::cos(glm::clamp(_spreadAngle, 0.0f, 180.0f) * kDeg2Rad);
    // Particles over the limit are dropped, not kept for later.
    for (int i = 0; i < count && particleCount() < _maxParticles; ++i) {
        // A direction in the cone round up: its height uniform in [cos spread, 1] spreads the
        // particles evenly over that cap of the sphere.
        const float y = m_random.Range(cosSpread, 1.0f);
        // The flat part is scaled to make a unit vector: a height of 0.6 leaves 0.8. The small
        // offset guards against normalizing a zero vector.
        const Vec2 flat = glm::normalize(m_random.InsideUnitCircle() + Vec2(1e-4f, 0)) *
                          std::sqrt(std::max(0.0f, 1 - y * y));
        const Vec3 dir = turn * Vec3(flat.x, y, flat.y);
        // The least lifetime keeps age / lifetime from dividing by zero.
        m_particles.push_back({origin, dir * m_random.Range(_speed.x, _speed.y), 0,
                               std::max(m_random.Range(_lifetime.x, _lifetime.y), 0.01f)});
    }
}

void ParticleSystem::Update() {
    if (m_burstDue) {
        m_burstDue = false;
        Emit(_burst);
    }
    const float dt = Time::deltaTime();
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity += _gravity * dt;
        // A long frame with strong drag would otherwise turn the velocity round.
        p.velocity *= std::max(0.0f, 1 - _drag * dt);
        p.position += p.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    // The rate emits while the run lasts; a loop starts the next run with its burst.
    const float before = m_time;
    m_time += dt;
    if (_rate > 0 && before < _duration) {
        // Counts only time inside the run, and carries fractions over: 30 a second at 0.05 s owes
        // 1.5, emits 1 and keeps 0.5, so the next frame emits 2.
        m_owed += _rate * (std::min(m_time, _duration) - before);
        const int whole = static_cast<int>(m_owed);
        m_owed -= static_cast<float>(whole);
        Emit(whole);
    }
    if (_loop && _duration > 0 && m_time >= _duration) {
        // Keeps the overshoot, so loops don't drift. A frame longer than several runs still gives
        // one burst.
        m_time = std::fmod(m_time, _duration);
        Emit(_burst);
    }
    // Checked after emitting, so new particles keep the object alive. m_done makes the request go
    // out once.
    if (_removeWhenDone && !m_done && finished()) {
        m_done = true;
        Destroy(gameObject());
    }
}

void ParticleSystem::CollectDraws(const Camera& camera, std::vector<DrawItem>& out) {
    if (m_particles.empty()) return;
    const FacingAxes axes = FacingAxesOf(camera);
    MeshData data;
    data.positions.reserve(m_particles.size() * 8);
    for (const Particle& p : m_particles) {
        const float t = Clamp01(p.age / p.lifetime);
        const float half = glm::mix(_size.x, _size.y, t) * 0.5f;
        // A particle shrunk to nothing adds no geometry.
        if (half <= 0) continue;
        AppendDisc(data, p.position, axes.right, axes.up, half,
                   glm::mix(_startColor, _endColor, t));
    }
    EmitEffect(std::move(data), _material.get(), m_mesh, "Particles", out);
}

}  // namespace engine
