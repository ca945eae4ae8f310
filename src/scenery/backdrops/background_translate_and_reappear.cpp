/*
 * Moves a layer in one of two ways, chosen by YMovement. Without it, the layer scrolls left until
 * it passes ScreenBorderLeft, and Reappear puts it back at its first x with a new random height.
 * With it, RideVertically goes between YMin and YMax, and the Rest routine holds it still at each
 * turn through mReactivado. Initialize must record mRespawnPos before Reset or a return can use
 * it.
 */
#include "scenery/backdrops/background_translate_and_reappear.h"

#include "framework/camera/configuration_manager.h"

namespace {

constexpr float kRestSeconds = 2;
// Units above its first height at which the layer may come back.
constexpr float kLowestReturn = -10;
constexpr float kHighestReturn = 70;

}  // namespace

void BackgroundTranslateAndReappear::Describe(engine::Schema<BackgroundTranslateAndReappear>& schema) {
    using Self = BackgroundTranslateAndReappear;
    schema.Extends<JX_Logic>()
        .Field("Speed", &Self::Speed)
        .Field("YMovement", &Self::YMovement)
        .Field("YMin", &Self::YMin)
        .Field("YMax", &Self::YMax)
        .Field("xMinDisplacementMargin", &Self::xMinDisplacementMargin);
}

void BackgroundTranslateAndReappear::Initialize() {
    JX_Logic::Initialize();
    mRespawnPos = Owner().Position();
    if (YMovement) Owner().SetY((YMin + YMax) / 2);
}

void BackgroundTranslateAndReappear::Reset() {
    JX_Logic::Reset();
    if (YMovement) return Owner().SetY(engine::RandomRange(YMin, YMax));
    // Starts the layer at a random point of its path, whereas a return during play begins at
    // mRespawnPos.x.
    Reappear(engine::RandomRange(mRespawnPos.x, ScreenBorderLeft()));
}

void BackgroundTranslateAndReappear::OnLateUpdate() {
    if (!IsInitialized()) return;
    if (YMovement) return RideVertically();
    if (Owner().Position().x < ScreenBorderLeft()) return Reappear(mRespawnPos.x);
    Owner().Move({-Speed * engine::DeltaTime(), 0, 0});
}

float BackgroundTranslateAndReappear::ScreenBorderLeft() const {
    // A negative margin moves the border inwards: a game width of 480 and a margin of -10 give
    // -470. The camera's position plays no part.
    return -JX_ConfigurationManager::GetInstance()->GetGameSize().x - xMinDisplacementMargin;
}

void BackgroundTranslateAndReappear::Reappear(float x) {
    // The random height is added to the first height, not the current one, so repeated returns do
    // not wander off.
    Owner().SetPosition({x, mRespawnPos.y + engine::RandomRange(kLowestReturn, kHighestReturn), mRespawnPos.z});
}

void BackgroundTranslateAndReappear::RideVertically() {
    if (!mReactivado) return;
    Owner().Move({0, (mSubiendo ? Speed : -Speed) * engine::DeltaTime(), 0});
    const float y = Owner().Position().y;
    // The end is tested for the current direction alone. A step that overshoots YMax therefore
    // turns the layer once, and the way down is not cut short for still being above YMax.
    if (mSubiendo ? y <= YMax : y >= YMin) return;
    mSubiendo = !mSubiendo;
    StartRoutine(Rest());
}

engine::Routine BackgroundTranslateAndReappear::Rest() {
    mReactivado = false;
    co_await engine::Seconds(kRestSeconds);
    mReactivado = true;
}
