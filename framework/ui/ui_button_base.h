// UIButtonBase: a button component that binds the UI button on its object (or below it) and routes
// every click to one handler; and the ready-made buttons that load or reload a scene and open a
// URL, a popup or a view.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/assets.h"
#include "engine/ui/button.h"
#include "framework/core/mono_cached.h"

namespace DIderazodu {

class Popup;
class View;

class UIButtonBase : public MonoCached {
public:
    engine::Button& Button();
    // Binds the click; derived buttons that replace it call it first. Throws when the object and
    // its children hold no UI button.
    void OnCreate() override;
    virtual void Button_OnClick() {}

private:
    engine::Ref<engine::Button> _button;
};

class UIButtonLoadScene final : public UIButtonBase {
public:
    int _sceneIndex = 0;  // build index
    void Button_OnClick() override;
};

class UIButtonReloadScene final : public UIButtonBase {
public:
    void Button_OnClick() override;
};

class UIButtonOpenURL final : public UIButtonBase {
public:
    std::string _strURL;
    void Button_OnClick() override;
};

class UIButtonOpenPopup : public UIButtonBase {
public:
    const engine::Template* _popup = nullptr;
    engine::Signal<Popup&> eventSpawnPopup;
    Popup* SpawnPopup();
    void Button_OnClick() override { SpawnPopup(); }
    virtual void HandleSpawnPopup(Popup& /*popup*/) {}
};

class UIButtonOpenView : public UIButtonBase {
public:
    std::string _view;  // the view template's asset reference
    engine::Signal<View*> eventViewOpened;
    void Button_OnClick() override;
    virtual void OnViewOpened(View* /*view*/) {}
};

}  // namespace DIderazodu
