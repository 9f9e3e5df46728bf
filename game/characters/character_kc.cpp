/*
 * Turns stored inputs into motion through two states, Default and Climbing, that share one motor.
 * The SetInputs overloads only record wishes; the motor hooks consume them later, so a jump press
 * has to outlive its frame. BeforeCharacterUpdate decides when a ladder is taken or left,
 * UpdateRotation and UpdateVelocity answer for the state in force, and AfterCharacterUpdate
 * settles the jump timers for the next step. Climbing runs through its phases partly by velocity
 * and partly by placing the body directly, which is why the state change also switches the motor's
 * solving.
 */
#include "game/characters/character_kc.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_sfx.h"
#include "game/characters/ladder.h"
#include "game/shell/config/factory_config.h"

namespace Game {

using engine::Quat;
using engine::Vec3;
namespace axis = engine::axis;

namespace {

constexpr float kTinyInput = 0.00001f;
constexpr float kUngroundTime = 0.1f;         // seconds a jump or thrust keeps off the ground
constexpr float kLadderProbeExtra = 0.1f;     // metres beyond the capsule's radius
constexpr float kLadderTurnRate = 10;         // radians per second toward the ladder face
constexpr float kLadderEnterArrival = 0.01f;  // metres
constexpr float kLadderExitArrival = 0.1f;    // metres
constexpr float kLadderExitOvershoot = 0.1f;  // metres past the padding, onto the top

// 1 - e^(-sharpness dt): the share of a gap closed in a step by an exponential approach.
float Approach(float sharpness, float dt) { return 1.0f - std::exp(-sharpness * dt); }

// Spherical interpolation of directions, lengths blended linearly. Opposite directions turn
// about the fallback axis (the character's up, so that an about-turn stays upright).
Vec3 SlerpDirection(Vec3 from, Vec3 to, float t, Vec3 fallbackAxis) {
    t = engine::Clamp01(t);
    const float lf = glm::length(from), lt = glm::length(to);
    // A zero vector has no direction to turn from or to, so it is blended in a straight line
    // instead of being divided by its length.
    if (lf < kTinyInput || lt < kTinyInput) return from + (to - from) * t;
    const Vec3 a = from / lf, b = to / lt;
    const float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    Vec3 turnAxis = glm::cross(a, b);
    // Parallel directions give no turning axis. If they agree, only the length is blended; if they
    // are opposite, the fallback axis decides which way round the turn goes.
    if (glm::length(turnAxis) < 1e-6f) {
        if (cosine > 0) return a * (lf + (lt - lf) * t);
        turnAxis = fallbackAxis;
    }
    const float degrees = std::acos(cosine) * engine::kRad2Deg * t;
    return engine::AngleAxis(degrees, glm::normalize(turnAxis)) * a * (lf + (lt - lf) * t);
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

}  // namespace

engine::CharacterMotor* CharacterKC::motor() const { return _motor.Get(); }

void CharacterKC::OnCreate() {
    engine::GameObject& self = gameObjectCached();
    if (!_motor) _motor = self.GetComponent<engine::CharacterMotor>();
    _animator = self.GetComponent<CharacterAnimator>();
    _sfx = self.GetComponent<CharacterSfx>();
    m_stateMachine.AddState(State::Default);
    m_stateMachine.AddState(State::Climbing);
    m_stateMachine.OnStateChanged.Add(
        DIderazodu::Delegate<>::Bind<&CharacterKC::OnStateChanged>(this));
    m_stateMachine.ChangeState(State::Default);
    // Handed over last, so that the states and sibling components are in place before the motor
    // calls any hook.
    if (_motor) _motor->SetController(this);
}

void CharacterKC::OnStateChanged() {
    // A climber is moved along and over the ladder by this class, so the motor must neither stop
    // it against colliders nor settle it on ground. Both kinds of solving return with the Default
    // state.
    const bool climbing = stateCurrent() == State::Climbing;
    if (_animator) _animator->SetClimbing(climbing);
    if (_motor) {
        _motor->SetMovementCollisionsSolving(!climbing);
        _motor->SetGroundSolving(!climbing);
    }
}

// ---- Inputs ---------------------------------------------------------------------------------

void CharacterKC::SetInputs(const CharacterKCInputPlayer& inputs) {
    const Vec3 up = _motor ? _motor->characterUp() : axis::kUp;
    // Capped at length 1, so a full diagonal (1, 1) becomes about (0.71, 0.71) and walks no faster
    // than straight ahead.
    const Vec3 moveInput =
        engine::ClampMagnitude(Vec3{inputs.moveAxisRight, 0, inputs.moveAxisForward}, 1);

    Vec3 cameraPlanar =
        engine::SafeNormalize(engine::ProjectOnPlane(inputs.cameraRotation * axis::kForward, up));
    // A camera looking straight up or down has no forward part in the ground plane; its up axis
    // then gives the heading.
    if (cameraPlanar == Vec3{0})
        cameraPlanar =
            engine::SafeNormalize(engine::ProjectOnPlane(inputs.cameraRotation * axis::kUp, up));
    const Quat cameraPlanarRotation =
        cameraPlanar == Vec3{0} ? engine::kIdentity : engine::LookRotation(cameraPlanar, up);

    _moveInputVector = cameraPlanarRotation * moveInput;
    _jetPackEnable = inputs.jetpackDown;
    switch (_orientationMethod) {
        case OrientationMethod::TowardsCamera: _lookInputVector = cameraPlanar; break;
        case OrientationMethod::TowardsMovement:
            // Without input the look vector is zero, which makes UpdateRotation keep the present
            // facing instead of turning to a default one.
            _lookInputVector = glm::length(_moveInputVector) < kTinyInput
                                   ? Vec3{0}
                                   : glm::normalize(_moveInputVector);
            break;
    }
    // Only ever set here, never cleared by a later frame without a press. The request ends when a
    // jump or a ladder push-off uses it, or when AfterCharacterUpdate lets it expire.
    if (inputs.jumpDown) {
        _jumpTimeSinceRequested = 0;
        _jumpRequested = true;
    }
}

void CharacterKC::SetInputs(const CharacterKCInputAI& inputs) {
    // Taken as given, without the player's cap at length 1: on the ground a longer vector walks
    // faster in proportion.
    _moveInputVector = inputs.moveVector;
    _lookInputVector = inputs.lookVector;
    _jumpRequested = inputs.jump;
    if (inputs.jump) _jumpTimeSinceRequested = 0;
}

void CharacterKC::AddVelocity(Vec3 velocity) {
    if (stateCurrent() == State::Default) _internalVelocityAdd += velocity;
}

// ---- Motor hooks ----------------------------------------------------------------------------

bool CharacterKC::CanJumpHere() const {
    // Callers must have checked _motor. With sliding allowed, a slope too steep to stand on counts
    // as well.
    const engine::GroundingStatus& g = _motor->groundingStatus();
    return _jumpAllowedWhenSliding ? g.foundAnyGround : g.isStableOnGround;
}

void CharacterKC::BeforeCharacterUpdate(float) {
    if (!_motor) return;
    if (stateCurrent() == State::Default) {
        LookForLadder();
        return;
    }
    if (!_ladder) {  // the ladder went away under the climber
        m_stateMachine.ChangeState(State::Default);
        return;
    }
    const float h = _ladder->transform().InverseTransformPoint(_motor->transientPosition()).y;
    // Enter and Exit end themselves in UpdateClimbingVelocity; only the free climb in Middle has
    // to be watched for the ladder's two ends.
    if (_stateClimb != StateClimb::Middle) return;
    if (_animator) _animator->SetClimbY(h);
    if (h <= 0) {
        m_stateMachine.ChangeState(State::Default);  // stepped off at the foot
    } else if (h > _ladder->height()) {
        // The state stays Climbing until the body has been carried over the edge, since solving
        // must stay off for that move. Only the animation leaves the climb now.
        _stateClimb = StateClimb::Exit;
        if (_animator) {
            _animator->SetJumping(false);
            _animator->SetClimbing(false);
        }
    }
}

void CharacterKC::LookForLadder() {
    engine::RaycastHit hit;
    // The ray starts at the foot point on the capsule's axis, so the radius has to be covered
    // first: a radius of 0.5 finds a ladder up to 0.6 metres away.
    const float reach = _motor->radius() + kLadderProbeExtra;
    if (!engine::Physics::Raycast(_motor->transientPosition(), _motor->characterForward(), hit,
                                  reach, FactoryConfig::layerMaskLadder()))
        return;
    Ladder* ladder = hit.collider ? hit.collider->gameObject().GetComponent<Ladder>() : nullptr;
    if (!ladder) return;
    _ladder = ladder;
    // Points into the ladder face, with the vertical part dropped so that the climber faces it
    // upright.
    _ladderClimbDirection = Vec3{-hit.normal.x, 0, -hit.normal.z};
    // Kept in the ladder's own space, so the point follows a ladder that moves. It lies the
    // padding's distance in front of the face that was hit.
    _ladderClimbLocalPoint =
        ladder->transform().InverseTransformPoint(hit.point + hit.normal * _ladderClimbPadding);
    // Standing beside a ladder or walking away from it must not grab it: there has to be input,
    // and it must point less than 90 degrees off the face. Zero input is ruled out first because
    // it has no angle.
    if (glm::length(_moveInputVector) > std::numeric_limits<float>::min() &&
        engine::Angle(_moveInputVector, _ladderClimbDirection) < 90) {
        _stateClimb = StateClimb::Enter;
        m_stateMachine.ChangeState(State::Climbing);
    }
}

void CharacterKC::PostGroundingUpdate(float) {
    if (!_motor || !_animator) return;
    const bool stable = _motor->groundingStatus().isStableOnGround;
    const bool wasStable = _motor->lastGroundingStatus().isStableOnGround;
    if (stable && !wasStable) _animator->SetJumping(false);  // landed
    if (!stable && wasStable) _animator->SetJumping(true);   // left the ground
}

void CharacterKC::UpdateRotation(Quat& rotation, float dt) {
    if (!_motor) return;
    if (stateCurrent() == State::Climbing) {
        // Turns at a fixed rate, unlike the eased turn on foot: a step of 0.02 seconds allows 0.2
        // radians, about 11 degrees.
        const Vec3 forward = engine::RotateTowards(rotation * axis::kForward, _ladderClimbDirection,
                                                   kLadderTurnRate * dt, 0);
        const Vec3 flat{forward.x, 0, forward.z};
        if (glm::length(flat) > kTinyInput) rotation = engine::LookRotation(glm::normalize(flat));
        return;
    }

    const Vec3 motorUp = _motor->characterUp();
    // At a sharpness of 10, a step of 0.02 seconds closes 1 - e^-0.2, about 18 percent, of the
    // remaining angle, so the turn starts fast and eases out.
    if (glm::length(_lookInputVector) > 0 && _orientationSharpness > 0) {
        const Vec3 smoothed =
            engine::SafeNormalize(SlerpDirection(_motor->characterForward(), _lookInputVector,
                                                 Approach(_orientationSharpness, dt), motorUp));
        if (smoothed != Vec3{0}) rotation = engine::LookRotation(smoothed, motorUp);
    }

    // Read after the facing was applied: the second half only tilts the new rotation, and so
    // builds on the turn above.
    const Vec3 currentUp = rotation * axis::kUp;
    const float f = Approach(_orientationBonusSharpness, dt);
    const engine::GroundingStatus& ground = _motor->groundingStatus();
    const Vec3 towardsGravity = engine::SafeNormalize(-_gravity, axis::kUp);
    switch (_orientationBonusMethod) {
        case OrientationBonusMethod::TowardsGroundSlopeAndGravity:
            if (ground.isStableOnGround) {
                const float radius = _motor->radius();
                // The body tilts about the centre of its bottom sphere. The centre is taken before
                // the tilt and the foot point worked out from it afterwards; otherwise tilting
                // about the foot would shift the sphere against the slope.
                const Vec3 bottomCenter = _motor->transientPosition() + currentUp * radius;
                const Vec3 targetUp =
                    SlerpDirection(motorUp, ground.groundNormal, f, rotation * axis::kRight);
                rotation = engine::FromToRotation(currentUp, targetUp) * rotation;
                _motor->SetTransientPosition(bottomCenter + rotation * -axis::kUp * radius);
                break;
            }
            // Off stable ground there is no slope to follow, so the body straightens against
            // gravity.
            [[fallthrough]];
        case OrientationBonusMethod::TowardsGravity: {
            const Vec3 targetUp =
                SlerpDirection(currentUp, towardsGravity, f, rotation * axis::kRight);
            rotation = engine::FromToRotation(currentUp, targetUp) * rotation;
            break;
        }
        // Still straightens the body, but toward the world's up whatever the gravity.
        case OrientationBonusMethod::None: {
            const Vec3 targetUp = SlerpDirection(currentUp, axis::kUp, f, rotation * axis::kRight);
            rotation = engine::FromToRotation(currentUp, targetUp) * rotation;
            break;
        }
    }
}

void CharacterKC::UpdateVelocity(Vec3& velocity, float dt) {
    if (!_motor) return;
    if (stateCurrent() == State::Climbing)
        UpdateClimbingVelocity(velocity, dt);
    else
        UpdateDefaultVelocity(velocity, dt);
}

void CharacterKC::UpdateDefaultVelocity(Vec3& velocity, float dt) {
    engine::CharacterMotor& motor = *_motor;
    const Vec3 up = motor.characterUp();
    const engine::GroundingStatus& ground = motor.groundingStatus();
    const float inputLength = glm::length(_moveInputVector);

    if (ground.isStableOnGround) {
        const Vec3 normal = ground.groundNormal;
        // Bends the present velocity along the surface at its full speed, so a change of slope
        // doesn't cost any.
        velocity = motor.GetDirectionTangentToSurface(velocity, normal) * glm::length(velocity);
        // The two cross products lay the input onto the slope without changing its compass
        // heading. Its length is put back afterwards, so walking uphill is as fast as on the flat.
        const Vec3 inputRight = glm::cross(_moveInputVector, up);
        const Vec3 reoriented = engine::SafeNormalize(glm::cross(normal, inputRight)) * inputLength;
        const Vec3 target =
            reoriented * _stableMoveSpeedMax * _boosteSpeedMultiple * slowSpeedMultiple;
        // With the default sharpness of 1000 the share is practically 1 in a step of 0.02 seconds;
        // a low value gives a slippery start and stop.
        velocity = Lerp(velocity, target, engine::Clamp01(Approach(_stableMoveSharpness, dt)));
    } else {
        if (inputLength > 0) {
            Vec3 added = _moveInputVector * _airAccelerationSpeed * dt;
            const Vec3 planar = engine::ProjectOnPlane(velocity, up);
            // The limit applies to the sum, and only the difference is added. Moving at 4 with 20
            // more asked for gives 4.5, so 0.5 is added. A planar speed already above the limit is
            // pulled down to it while there is input.
            const Vec3 newPlanar = engine::ClampMagnitude(planar + added, _airMoveSpeedMax);
            added = newPlanar - planar;
            // Air control never climbs a slope too steep to stand on.
            if (ground.foundAnyGround && glm::dot(velocity + added, added) > 0) {
                const Vec3 obstruction =
                    engine::SafeNormalize(glm::cross(glm::cross(up, ground.groundNormal), up));
                added = engine::ProjectOnPlane(added, obstruction);
            }
            velocity += added;
        }
        velocity += _gravity * dt;
        // Dividing by 1 + drag * dt shrinks the velocity but can't reverse it, however long the
        // step.
        velocity *= 1.0f / (1.0f + _airDrag * dt);
    }

    _jumpedThisFrame = false;
    _jumpTimeSinceRequested += dt;
    // Comes after the walking blend, which would otherwise pull the launch back to ground speed.
    // _jumpConsumed blocks a second jump during the grace time after take-off.
    if (_jumpRequested && !_jumpConsumed &&
        (CanJumpHere() || _timeSinceLastAbleToJump <= _jumpPostGroundingGraceTime)) {
        Vec3 direction = up;
        if (ground.foundAnyGround && !ground.isStableOnGround) direction = ground.groundNormal;
        motor.ForceUnground(kUngroundTime);
        // Taking out the present vertical speed makes the launch independent of it: falling at 6
        // with a jump speed of 11 adds 17 and rises at 11. On a slope too steep to stand on, the
        // push follows the slope's normal instead of up.
        velocity +=
            direction * (_jumpUpSpeed * _jumpUpSpeedMultiple) - engine::Project(velocity, up);
        velocity += _moveInputVector * _jumpScalableForwardSpeed;
        _jumpRequested = false;
        _jumpConsumed = true;
        _jumpedThisFrame = true;
        if (_sfx) _sfx->PlayJump();
    }

    if (_jetPackEnable && _jetPackFuel > 0) {
        if (motor.groundingStatus().isStableOnGround)  // the kick ignores the Shoes multiplier
            velocity += up * (_jumpUpSpeed * _jetpackJumpMagnitude) - engine::Project(velocity, up);
        motor.ForceUnground(kUngroundTime);
        _jetPackRefueling = false;
        // The thrust weakens as the rise nears the jetpack's power: with 30 and a step of 0.02
        // seconds it adds 0.6 at rest but 0.3 when already rising at 15.
        velocity += (up * _jetpackPower - engine::Project(velocity, up)) * dt;
        // The last step may take the tank slightly below zero. That ends the thrust, and the clamp
        // in the refuelling branch brings the value back into range.
        _jetPackFuel -= dt / _jetpackDuration;
    } else if (_jetPackRefueling) {
        _jetPackFuel = engine::Clamp01(_jetPackFuel + dt / _jetpackRefuelDuration);
    } else if (motor.groundingStatus().isStableOnGround) {
        // Refuelling needs stable ground to begin, then goes on even in the air until the next
        // thrust. The tank starts empty, so the first flight needs a landing or a stand
        // beforehand.
        _jetPackRefueling = true;
    }

    // Added last, past the ground blend and the air limit, so that neither swallows the push in
    // this step.
    if (_internalVelocityAdd != Vec3{0}) {
        velocity += _internalVelocityAdd;
        _internalVelocityAdd = Vec3{0};
    }
}

void CharacterKC::UpdateClimbingVelocity(Vec3& velocity, float dt) {
    // No speed is carried onto the ladder; Enter and Exit move the body by position and leave this
    // at zero.
    velocity = Vec3{0};
    if (!_ladder) return;
    engine::CharacterMotor& motor = *_motor;
    const engine::Transform& ladder = _ladder->transform();

    if (_jumpRequested) {  // pushes off the ladder, backwards
        // Cleared so that the push-off isn't followed by an ordinary jump in the Default state. It
        // is tested ahead of the phases, so it works in each of them.
        _jumpRequested = false;
        velocity = -ladder.forward() * _stableMoveSpeedMax;
        if (_animator) _animator->SetJumping(true);
        m_stateMachine.ChangeState(State::Default);
        return;
    }

    const Vec3 position = motor.transientPosition();
    const float stepTime = engine::Time::deltaTime();
    switch (_stateClimb) {
        case StateClimb::Enter: {
            Vec3 target = ladder.TransformPoint(_ladderClimbLocalPoint);
            const float foot = ladder.position().y;
            // Keeps the climber's own height, held within the ladder's span, so the snap goes
            // sideways and not to the height that the ray hit.
            target.y = std::clamp(position.y, foot, foot + _ladder->height());
            // At a speed of 15 and 0.02 seconds each step closes 30 percent of the gap: 0.5 metres
            // becomes 0.35, then 0.245, and falls below the arrival distance after 11 steps. The
            // clamp prevents overshooting in a long step.
            const Vec3 moved =
                position + (target - position) * engine::Clamp01(_ladderEnterSpeed * stepTime);
            motor.SetTransientPosition(moved);
            if (glm::distance(moved, target) < kLadderEnterArrival)
                _stateClimb = StateClimb::Middle;
            break;
        }
        case StateClimb::Middle: {
            // Read in the body's own frame, and the body faces the ladder: pushing toward it
            // climbs, pulling away descends, and sideways input does nothing.
            const float push = (glm::inverse(motor.transientRotation()) * _moveInputVector).z;
            velocity = Lerp(Vec3{0}, Vec3{0, push * _ladderClimbSpeed, 0},
                            engine::Clamp01(Approach(_stableMoveSharpness, dt)));
            break;
        }
        case StateClimb::Exit: {
            _ladderClimbLocalPoint.y = _ladder->height();
            // The stored point stands 0.2 metres before the face, so moving 0.2 + 0.1 along the
            // climb direction ends 0.1 metres beyond an upright face, over the top.
            const Vec3 target =
                ladder.TransformPoint(_ladderClimbLocalPoint) +
                _ladderClimbDirection * (_ladderClimbPadding + kLadderExitOvershoot);
            const Vec3 moved =
                position + (target - position) * engine::Clamp01(_ladderExitSpeed * stepTime);
            motor.SetTransientPosition(moved);
            if (glm::distance(moved, target) < kLadderExitArrival)
                m_stateMachine.ChangeState(State::Default);
            break;
        }
    }
}

void CharacterKC::AfterCharacterUpdate(float dt) {
    if (!_motor || stateCurrent() != State::Default) return;
    // A press shortly before landing still jumps on touchdown, but an older one is forgotten.
    if (_jumpRequested && _jumpTimeSinceRequested > _jumpPreGroundingGraceTime)
        _jumpRequested = false;
    if (CanJumpHere()) {
        // In the step of the jump itself the grounding may still report the ground just left;
        // re-arming then would allow a second jump at once.
        if (!_jumpedThisFrame) _jumpConsumed = false;
        _timeSinceLastAbleToJump = 0;
    } else {
        _timeSinceLastAbleToJump += dt;
    }
}

bool CharacterKC::IsColliderValidForCollisions(const engine::Collider& collider) {
    return std::none_of(_ignoredColliders.begin(), _ignoredColliders.end(),
                        [&](const engine::Ref<engine::Collider>& c) { return c == &collider; });
}

// ---- Animation ------------------------------------------------------------------------------

void CharacterKC::Update() {
    // Off stable ground the parameter keeps its last value.
    if (!_motor || !_animator || !_motor->groundingStatus().isStableOnGround) return;
    const float z = (glm::inverse(transformCached().rotation()) * _motor->baseVelocity()).z;
    // Maps the forward speed from -max..max to 0..1, and the last line stretches that to -1..1:
    // 2.25 at a maximum of 4.5 gives 0.75, then 0.5. Boosted speeds are capped at 1.
    const float t = _stableMoveSpeedMax == 0
                        ? 0.0f
                        : engine::Clamp01((z + _stableMoveSpeedMax) / (2 * _stableMoveSpeedMax));
    _animator->SetVelocityZ(2 * t - 1);
}

}  // namespace Game
