/*
 * Turns the two light events into text, a draining bar and a warning, held together by one tween
 * handle. The panel subscribes on creation and then hides itself in Start, until the gameplay
 * activates it as play opens. A green restarts the drain and a red cuts it short, so both kill the
 * running tween before they touch the bar.
 */
#include "game/minigames/red_light_green_light/light_switch.h"

#include "engine/tween/tweens.h"
#include "framework/bus/static_bus.h"

namespace Game {

namespace {
using GreenBus = DIderazodu::StaticBus<Event_RedLightGreenLight_GreenLight>;
using RedBus = DIderazodu::StaticBus<Event_RedLightGreenLight_RedLight>;
}  // namespace

void LightSwitch::OnCreate() {
    GreenBus::Subscribe(GreenBus::Listener::Bind<&LightSwitch::GreenSwitch>(this));
    RedBus::Subscribe(RedBus::Listener::Bind<&LightSwitch::RedSwitch>(this));
}

void LightSwitch::Start() { gameObjectCached().SetActive(false); }

void LightSwitch::OnDestroy() {
    GreenBus::Unsubscribe(GreenBus::Listener::Bind<&LightSwitch::GreenSwitch>(this));
    RedBus::Unsubscribe(RedBus::Listener::Bind<&LightSwitch::RedSwitch>(this));
    m_drain.Kill();
}

void LightSwitch::GreenSwitch(Event_RedLightGreenLight_GreenLight* e) {
    if (lightText) lightText->SetText("Green Light");
    if (_alert) {
        // Hiding the warning here is what ends it: RedSwitch leaves it showing, so it lasts until
        // the next green.
        engine::Tweens::Kill(_alert->transform());
        _alert->gameObject().SetActive(false);
    }
    if (!color) return;
    m_drain.Kill();
    color->_fillAmount = 1;
    // The callbacks hold their own references and test them on each run, as the widgets may go
    // before the tween does.
    engine::Ref<engine::UiImage> bar = color;
    engine::Ref<engine::Text> alert = _alert;
    m_drain = engine::Tweens::FromTo(
                  1.0f, 0.0f,
                  [bar](float fill) {
                      if (bar) bar->_fillAmount = fill;
                  },
                  e ? e->countDown() : 0.0f)
                  .SetEase(engine::Ease::Linear)
                  .SetOwner(*this)
                  .OnUpdate([bar, alert] {
                      // With the linear ease the fill is the share of the phase left: a 5 second
                      // green shows the warning with 1 second to go.
                      if (bar && alert && bar->_fillAmount <= kAlertFill)
                          alert->gameObject().SetActive(true);
                  });
}

void LightSwitch::RedSwitch(Event_RedLightGreenLight_RedLight*) {
    if (lightText) lightText->SetText("Red Light");
    m_drain.Kill();
    if (color) color->_fillAmount = 0;
}

}  // namespace Game
