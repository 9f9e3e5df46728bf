/*
 * Turns taps into rope movement, and falls into a result. Each frame Pull raises or lowers the
 * meter by how recent the last tap was, then moves the rope root one way while the fill is in the
 * band and the other way when it is not. Contestants carried into the gap report back through
 * EnemAIFallingDown, which wins the round at the last opponent. RoundEnded does the closing work
 * for a win, and TimeOut handles the loss.
 */
#include "game/minigames/tug_of_war/tug_of_war_gameplay.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "framework/audio/audio_manager.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/player.h"
#include "game/characters/player_control.h"
#include "game/characters/player_gui.h"
#include "game/minigames/tug_of_war/tug_of_war_ai_manager.h"
#include "game/shell/audio/bgm_helper.h"

namespace Game {

namespace {

void PlayOnce(const engine::Ref<DIderazodu::AudioConfig>& sound) {
    if (sound) DIderazodu::AudioManager::Play(*sound);
}

// ai() returns a reference, so the case without a manager needs an empty list that outlives the
// call.
const std::vector<engine::Ref<AI>> s_none;

}  // namespace

TugOfWar_Master& TugOfWar_Gameplay::master() {
    return static_cast<TugOfWar_Master&>(MiniGameGameplay::master());
}

const std::vector<engine::Ref<AI>>& TugOfWar_Gameplay::ai() const {
    const auto* manager = gameObject().GetComponent<TugOfWar_AI_Manager>();
    return manager ? manager->_ai : s_none;
}

void TugOfWar_Gameplay::Start() {
    MiniGameGameplay::Start();
    eCount = kOpponents;
    lastClickTime = engine::Time::timeAsDouble();
    ShowControls(false);  // the whole screen is the control: a tap pulls
}

void TugOfWar_Gameplay::StartActions() {
    _isTugOfWar = true;
    if (Player* player = master().player(); player && player->character())
        if (CharacterAnimator* animator = player->character()->animator()) animator->PlayTug();
    for (const engine::Ref<AI>& npc : ai())
        if (npc)
            if (CharacterAnimator* animator = npc->character().animator()) animator->PlayTug();
    if (TugOfWar_GUI* g = gui()) {
        if (g->meter()) g->meter()->SetActive(true);
        if (g->tapHook()) g->tapHook()->SetActive(true);
    }
    if (_voice) BGMHelper::Play(*_voice);
    StartRoundRoutine(GameTimeCountDown());
}

void TugOfWar_Gameplay::Update() {
    // A time scale of 0 means paused: without this test a tap in the pause would still be taken
    // and sounded.
    if (!_isTugOfWar || engine::Time::timeScale() == 0) return;
    Pull(engine::Time::deltaTime());
}

void TugOfWar_Gameplay::Pull(float dt) {
    TugOfWar_GUI* g = gui();
    const double now = engine::Time::timeAsDouble();
    const bool tapped = g ? g->tappedThisFrame() : engine::Input::Current().pressedThisFrame();
    if (tapped) {
        lastClickTime = now;
        // One tap counts as pulling until baseClickSpeed seconds have passed without another, so
        // the player keeps the meter rising by tapping faster than that, not by holding.
        isClicking = true;
        PlayOnce(_tap);
    } else if (now - lastClickTime >= baseClickSpeed) {
        isClicking = false;
    }

    // The meter's fill is the view's; the last one stands once the view has closed.
    if (engine::UiImage* meter = g ? g->progress() : nullptr) {
        // The change scales with dt, so the frame rate does not matter: at a rate of 0.5 a second,
        // a 0.02 second frame moves the fill by 0.01. The last fill is read back from the meter
        // itself.
        m_fill =
            std::clamp(meter->_fillAmount + (isClicking ? kFillRate : -kFillRate) * dt, 0.0f, 1.0f);
        meter->SetFillAmount(m_fill);
        g->ShowAdvice(m_fill, kBandLow, kBandHigh);
    }

    if (boosted) zSpeed = _boostedSpeed;
    // Judged on the fill just set, so a tap can bring the rope back under control in the same
    // frame.
    const bool inBand = InBand(m_fill);
    if (g) {
        if (inBand)
            g->SetDefauColor();
        else
            g->SetRedColor();
    }
    if (!_charpos) return;
    engine::Vec3 p = _charpos->localPosition();
    // In the band the rope goes toward minZ at zSpeed; outside it, too low or too high, it slides
    // toward maxZ at kSlideBack.
    p.z += (inBand ? -zSpeed : kSlideBack) * dt;
    p.z = std::clamp(p.z, minZ, maxZ);
    _charpos->SetLocalPosition(p);
}

void TugOfWar_Gameplay::EnemAIFallingDown() {
    // Falls after the round is settled are ignored, so the count and the HUD stay as they were at
    // the result.
    if (resultCheck || isFinished()) return;
    --eCount;
    PlayOnce(_fall);
    if (TugOfWar_GUI* g = gui()) g->ShowFallen(fallen(), kOpponents);
    if (eCount <= 0) Win();
}

void TugOfWar_Gameplay::TimeOut() {
    // A refused loss means the round already has its outcome, so the poses are left alone.
    if (!LoseRound()) return;
    if (Player* player = master().player(); player && player->character())
        if (CharacterAnimator* animator = player->character()->animator()) animator->PlayIdle(0);
    for (const engine::Ref<AI>& npc : ai())
        if (npc && !npc->character().isDead())
            if (CharacterAnimator* animator = npc->character().animator()) animator->PlayIdle(0);
}

void TugOfWar_Gameplay::RoundEnded(RoundOutcome outcome) {
    // Set for either outcome, ahead of the early return, as it is what stops later falls from
    // counting.
    resultCheck = true;
    if (outcome != RoundOutcome::Win) return;
    BGMHelper::Stop();
    // Stops Pull for a win; a loss has returned above with the flag untouched, so the rope can go
    // on moving.
    _isTugOfWar = false;
    if (TugOfWar_GUI* g = gui(); g && g->tapHook()) g->tapHook()->SetActive(false);
    for (const engine::Ref<AI>& npc : ai()) {
        // The dead are passed over, so that a fallen contestant does not get up to cheer.
        if (!npc || npc->character().isDead()) continue;
        if (CharacterAnimator* animator = npc->character().animator()) {
            animator->PlayIdle(0);
            animator->PlayWin();
        }
    }
}

void TugOfWar_Gameplay::ShowControls(bool on) {
    Player* player = master().player();
    if (!player) return;
    if (PlayerGUI* controls = player->gui()) controls->gameObject().SetActive(on);
    if (PlayerControl* control = player->control()) control->SetEnabled(on);
}

}  // namespace Game
