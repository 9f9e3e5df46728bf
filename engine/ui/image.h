// A sprite on a rectangle: stretched whole, sliced into nine parts whose borders keep their size,
// or filled to a fraction along a line or round a circle (bars, timers, confirm rings).
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };
// Where a fill starts: Left or Right for horizontal, Bottom or Top for vertical, any of the four
// for radial (the direction from the centre at which the ring starts).
enum class FillOrigin { Left, Right, Bottom, Top };

class UiImage final : public Graphic {
public:
    Sprite _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Left;
    float _fillAmount = 1;         // 0 to 1
    bool _fillClockwise = true;    // radial fills only
    bool _preserveAspect = false;  // simple and filled images keep the sprite's shape, centred
    float _borderScale = 1;        // sliced borders in canvas units per sprite pixel

    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    void Populate(std::vector<UiQuad>& out) const override;

private:
    Rect DrawRect() const;
    void PopulateSliced(std::vector<UiQuad>& out, const Rect& r) const;
    void PopulateFilled(std::vector<UiQuad>& out, const Rect& r) const;
    void PopulateRadial(std::vector<UiQuad>& out, const Rect& r) const;
};

}  // namespace engine
