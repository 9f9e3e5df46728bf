/*
 * Carries out the lobby's requests on the characters: spawning, labelling and sending off
 * contestants, the camera's flight and the player's win. It keeps no state; each call looks up the
 * components it needs and skips the steps whose component is missing. A contestant made by
 * SpawnContestant roams until SendToGate replaces the roaming with a chase.
 */
#include "content/shell/lobby_cast.h"

#include "engine/physics/character_motor.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/characters/ai.h"
#include "game/characters/ai_follow_waypoint.h"
#include "game/characters/ai_waypoint.h"  // before the follower, which needs it whole
#include "game/characters/camera_manager.h"
#include "game/characters/camera_tutorial.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/player.h"
#include "game/characters/player_gui.h"

namespace content {

namespace {

class CharactersLobbyCast final : public Game::LobbyCast {
public:
    engine::GameObject* SpawnContestant(const engine::Template& prefab, engine::Vec3 position,
                                        engine::Quat rotation, float idleSeconds) override {
        engine::GameObject& made = engine::Instantiate(prefab);
        made.AddComponent<Game::AIFollowWaypoint>();
        if (auto* ai = made.GetComponent<Game::AI>()) {
            // Instantiate is given no position here, so Revive is what puts the contestant in its
            // place.
            ai->character().Revive(position, rotation);
            // Equal ends make the wait exact: an idleSeconds of 2 gives the range 2 to 2.
            ai->SetIdleDurationRange({idleSeconds, idleSeconds});
        }
        return &made;
    }

    void SetLabel(engine::GameObject& contestant, const std::string& label) override {
        if (auto* ai = contestant.GetComponent<Game::AI>())
            if (ai->character().charId) ai->character().charId->SetText(label);
    }

    void SendToGate(engine::GameObject& contestant, engine::Transform& gate) override {
        // The follower is destroyed at once, not later, so that it cannot steer the contestant
        // back to a waypoint after the chase below has begun.
        if (auto* roam = contestant.GetComponent<Game::AIFollowWaypoint>())
            contestant.world().DestroyImmediate(*roam);
        if (auto* ai = contestant.GetComponent<Game::AI>()) {
            ai->Stop();
            ai->Chase(&gate);
        }
    }

    void PlayFlyBy(engine::Transform& target) override {
        Game::Player* player = Game::Player::Instance();
        if (!player || !player->cameraManager()) return;
        if (auto* tutorial = player->cameraManager()->cameraTutorial()) tutorial->Play(target);
    }

    void CelebrateWin() override {
        Game::Player* player = Game::Player::Instance();
        if (!player || !player->character()) return;
        Game::Character& character = *player->character();
        // Sets the yaw to 180 outright, whichever way the player was facing, instead of adding a
        // half turn.
        if (engine::CharacterMotor* motor = character.motor())
            motor->SetRotation(engine::Euler(0, 180, 0));
        if (auto* animator = character.animator()) animator->PlayWin();
        if (player->gui()) player->gui()->gameObject().SetActive(false);
    }

    bool IsPlayer(const engine::GameObject& object) const override {
        // Starts at the object itself and climbs to the root, so any child object of the player
        // counts as the player.
        for (const engine::Transform* t = &object.transform(); t; t = t->parent())
            if (t->gameObject().GetComponent<Game::Player>()) return true;
        return false;
    }

    bool IsContestant(const engine::GameObject& object) const override {
        // Checks this object alone, unlike IsPlayer, so a child of a contestant gives false.
        return object.GetComponent<Game::Character>() != nullptr;
    }
};

}  // namespace

std::shared_ptr<Game::LobbyCast> MakeLobbyCast() { return std::make_shared<CharactersLobbyCast>(); }

}  // namespace content
