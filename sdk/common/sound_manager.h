// The common layer's sounds: a registry of named sounds (the Sound components on the manager's
// object and its children), with sound, music and vibration switches kept in the preferences
// ("onSound", "onMusic", "onVibration": 1 on, 0 off, absent on), and the buttons that use them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_listeners.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace TavrinCommon {

class Sound final : public engine::Component {
public:
    bool isMusic = false;
    engine::Ref<engine::AudioSource> audioSound;
    float startVolumn = 1;  // the source's volume when this was created

    void Play();
    void Stop();
    void ResetVolumn();
    void SetVolumn(float volumn);
    void OnCreate() override;
};

class SoundManager final : public engine::Component {
public:
    static inline engine::Ref<SoundManager> INSTANCE;
    static inline bool onVibration = true, onSound = true, onMusic = true;

    static void Play(const std::string& name);
    static void Stop(const std::string& name);
    static void OnSound(bool on);
    static void OnMusic(bool on);
    static void OnVibration(bool on);
    static void Vibrate() {}
    static void VibrateMedium() {}

    bool Has(const std::string& name) const { return dicSound.contains(name); }
    void OnCreate() override;

private:
    std::map<std::string, engine::Ref<Sound>> dicSound;
    std::vector<engine::Ref<Sound>> listMusic;
};

class BtnSound final : public engine::Component, public engine::PointerDownListener {
public:
    std::string soundName = "Click";
    void OnPointerDown(engine::PointerEventData&) override { SoundManager::Play(soundName); }
};

class BtnVibration final : public engine::Component, public engine::PointerDownListener {
public:
    void OnPointerDown(engine::PointerEventData&) override { SoundManager::Vibrate(); }
};

class BtnOnOffSound final : public engine::Component {
public:
    bool sound = false, music = false, vibration = false;  // the switches it toggles
    engine::Ref<engine::GameObject> bodyOn, bodyOff;
    engine::Ref<engine::Button> btnClick;

    void Start() override;
    void Click();
    // Off, then each selected switch in turn: the last one selected wins.
    bool State() const;
    void Show();
};

}  // namespace TavrinCommon
