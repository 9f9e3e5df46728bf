/*
 * Turns the enabled virtual cameras into one view a frame. UpdateBrain lets the registry move
 * them, picks the live one, starts or drops a blend if that changed, and hands the plain or mixed
 * state to Apply, which writes it to the transform and the Camera. Apply also keeps that state in
 * m_output, the view a later blend starts from.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera_registry.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

VirtualCamera* CameraBrain::ChooseLive() {
    CameraRegistry* r = CameraRegistry::Find();
    if (!r) return nullptr;
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : r->cameras()) {
        if (!best || c->_priority > best->_priority ||
            (c->_priority == best->_priority && c->activationStamp() > best->activationStamp()))
            best = c;
    }
    return best;
}

CameraBlendDefinition CameraBrain::BlendBetween(const VirtualCamera* from,
                                                const VirtualCamera* to) const {
    const CustomCameraBlend* best = nullptr;
    int bestScore = -1;
    for (const CustomCameraBlend& b : _customBlends) {
        const bool fromAny = b._from.empty(), toAny = b._to.empty();
        if (!fromAny && (!from || from->gameObject().name() != b._from)) continue;
        if (!toAny && (!to || to->gameObject().name() != b._to)) continue;
        const int score = (toAny ? 0 : 2) + (fromAny ? 0 : 1);
        // A matching "to" counts 2 and "from" 1, so both make 3, and an entry with two empty
        // names, at 0, still beats the default. Equal scores keep the earlier entry.
        if (score > bestScore) {
            best = &b;
            bestScore = score;
        }
    }
    return best ? best->_blend : _defaultBlend;
}

void CameraBrain::OnEnable() {
    CameraRegistry::Current().Add(*this);
    m_live = nullptr;
    m_blend.reset();
}

void CameraBrain::OnDisable() {
    if (CameraRegistry* r = CameraRegistry::Find()) r->Remove(*this);
}

void CameraBrain::UpdateBrain() {
    const float dt = _ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Only the first brain in a frame moves the cameras, so they all get its dt.
    CameraRegistry::Current().UpdateCameras(dt);

    VirtualCamera* live = ChooseLive();
    VirtualCamera* was = m_live.Get();
    const bool gone = m_hadLive && !was;  // destroyed since the last frame, leaving its view
    if (live != was || gone) {
        const CameraBlendDefinition def = BlendBetween(was, live);
        // With no view before it (the first camera, or one after none) there is nothing to
        // blend from.
        if (live && (was || gone || m_blend) && !def.isCut()) {
            // Mid-blend, the mix of the moment is the view it leaves.
            m_fromState = m_output;
            // Mid-blend "from" stays empty, or the step below would overwrite the saved mix with
            // one camera's state and the view would jump.
            m_blend =
                CameraBlend{m_blend ? Ref<VirtualCamera>() : Ref<VirtualCamera>(was), live, def, 0};
            m_blendStarted = false;
        } else {
            m_blend.reset();
        }
        m_live = live;
        m_hadLive = live != nullptr;
    }
    if (!live) {
        m_blend.reset();
        return;
    }

    CameraState out = live->state();
    if (m_blend) {
        // The first frame adds no time: at a dt of 0.1 elapsed runs 0, 0.1, 0.2.
        if (m_blendStarted) m_blend->elapsed += dt;
        m_blendStarted = true;
        // A camera still enabled goes on moving during the blend; once it is disabled or gone, its
        // last state stands in.
        if (VirtualCamera* from = m_blend->from.Get(); from && from->isActiveAndEnabled())
            m_fromState = from->state();
        if (m_blend->finished())
            m_blend.reset();
        else
            out = CameraState::Lerp(m_fromState, out, m_blend->weight());
    }
    Apply(out);
}

void CameraBrain::Apply(const CameraState& s) {
    m_output = s;
    transform().SetPositionAndRotation(s.position, s.rotation);
    if (Camera* c = gameObject().GetComponent<Camera>()) s.lens.ApplyTo(*c);
}

}  // namespace engine
