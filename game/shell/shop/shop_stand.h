// The shop stand: a pad in a 3D scene whose confirm ring fills while a contestant stands on it and
// drains when it steps off. Built as a template; no shipped scene places it.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/core/delegate.h"
#include "framework/core/mono_cached.h"

namespace Game {

class ShopStandPurchase final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::UiImage> _imgConfirmProgress;
    float _confirmDuration = 1.5f;  // seconds standing on the pad
    DIderazodu::Event<> eventConfirm;

    void Start() override;
    void OnDestroy() override;
    // A contestant stepped onto the pad, and off it again: the ring fills, and drains from
    // where it is.
    void OnCharacterEnter();
    void OnCharacterExit();
    void SetEnabled(bool enabled);

private:
    engine::Tween _tween;
};

class ShopStand final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::Transform> _itemRoot;  // read by nothing
    engine::Ref<ShopStandPurchase> _purchase;

    void OnCreate() override;
};

}  // namespace Game
