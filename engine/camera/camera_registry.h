// Private to the camera folder: the enabled virtual cameras and brains of an engine, and the late
// system that runs the brains.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/frame_loop.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

class CameraRegistry final : public EngineModule {
public:
    explicit CameraRegistry(Engine& engine);
    ~CameraRegistry() override;

    static CameraRegistry& Current() { return Engine::Current().Module<CameraRegistry>(); }
    static CameraRegistry* Find() {
        return Engine::HasCurrent() ? Engine::Current().FindModule<CameraRegistry>() : nullptr;
    }

    uint64_t Add(VirtualCamera& c);  // returns its activation stamp
    void Remove(VirtualCamera& c);
    void Add(CameraBrain& b);
    void Remove(CameraBrain& b);

    const std::vector<VirtualCamera*>& cameras() const { return m_cameras; }
    // Runs each camera's update once a frame, whichever brain asks first.
    void UpdateCameras(float dt);

private:
    void Run();

    Engine& m_engine;
    int m_system = 0;
    uint64_t m_nextStamp = 1;
    uint64_t m_frame = 0;
    uint64_t m_updatedFrame = 0;
    std::vector<VirtualCamera*> m_cameras;
    std::vector<CameraBrain*> m_brains;
};

}  // namespace engine
