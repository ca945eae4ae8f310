/*
 * Moves the blot's scale towards a target at one speed for swelling and another for shrinking, and
 * multiplies a slow sine on top.
 */
#include "scenery/menu/main_menu_void.h"

void JX_MainMenuVoid::Describe(engine::Schema<JX_MainMenuVoid>& schema) {
    using Self = JX_MainMenuVoid;
    schema.Extends<JX_Logic>()
        .Field("scaleVariationPerc", &Self::scaleVariationPerc)
        .Field("scalingSpeed", &Self::scalingSpeed)
        .Field("goInsideSpeed", &Self::goInsideSpeed)
        .Field("goOutsideSpeed", &Self::goOutsideSpeed)
        .Field("maxScale", &Self::maxScale)
        .Field("normalScale", &Self::normalScale);
}

void JX_MainMenuVoid::Reset() {
    JX_Logic::Reset();
    currentScale = targetScale = 1;
}

void JX_MainMenuVoid::OnLateUpdate() {
    if (!IsInitialized()) return;
    const float speed = targetScale > currentScale ? goInsideSpeed : goOutsideSpeed;
    currentScale = engine::MoveTowards(currentScale, targetScale, speed * engine::DeltaTime());
    // By default this runs from 0.8 to 1.2, one breath taking about 63 seconds.
    const float breath = 1 + scaleVariationPerc * std::sin(engine::GameTime() * scalingSpeed);
    // Starts from the scale saved at creation, so the factors don't pile up from frame to frame.
    Owner().SetLocalScale(initialScale * currentScale * breath);
}
