/*
 * Keeps the cameras and brains as plain pointers it does not own, so each must be removed before
 * it dies. The late system calls Run, which counts the frame and updates the brains; the first to
 * call UpdateCameras moves the cameras for all. Run then passes the main camera's position to the
 * animation system.
 */
#include "engine/camera/camera_registry.h"

#include <algorithm>

#include "engine/animation/animation_system.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"

namespace engine {

CameraRegistry::CameraRegistry(Engine& engine) : m_engine(engine) {
    m_system = engine.AddSystem(Phase::Late, order::kCameras, "cameras", [this] { Run(); });
}

CameraRegistry::~CameraRegistry() { m_engine.RemoveSystem(m_system); }

uint64_t CameraRegistry::Add(VirtualCamera& c) {
    if (std::find(m_cameras.begin(), m_cameras.end(), &c) == m_cameras.end())
        m_cameras.push_back(&c);
    // A repeated Add still takes a new stamp, so that camera counts as the latest in a tie.
    return m_nextStamp++;
}

void CameraRegistry::Remove(VirtualCamera& c) { std::erase(m_cameras, &c); }

void CameraRegistry::Add(CameraBrain& b) {
    if (std::find(m_brains.begin(), m_brains.end(), &b) == m_brains.end()) m_brains.push_back(&b);
}

void CameraRegistry::Remove(CameraBrain& b) { std::erase(m_brains, &b); }

void CameraRegistry::UpdateCameras(float dt) {
    if (m_updatedFrame == m_frame) return;
    m_updatedFrame = m_frame;
    const std::vector<VirtualCamera*> cameras = m_cameras;  // an update may enable or disable one
    // Looked up again in the current list before use, since an earlier update may have removed it.
    for (VirtualCamera* c : cameras)
        if (std::find(m_cameras.begin(), m_cameras.end(), c) != m_cameras.end())
            c->UpdateCamera(dt);
}

void CameraRegistry::Run() {
    // Counted before the brains run, or UpdateCameras would see the old number and return.
    ++m_frame;
    const std::vector<CameraBrain*> brains = m_brains;
    for (CameraBrain* b : brains)
        if (std::find(m_brains.begin(), m_brains.end(), b) != m_brains.end()) b->UpdateBrain();
    // The cameras have moved: the animation pass poses far figures less often.
    const Camera* main = Camera::main();
    m_engine.Module<AnimationSystem>().SetViewpoint(
        main ? std::optional<Vec3>(main->transform().position()) : std::nullopt);
}

}  // namespace engine
