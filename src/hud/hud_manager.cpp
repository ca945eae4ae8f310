/*
 * Keeps the elements on the HUD in a list for walking and in a map for finding them by name;
 * adding and removing update both. A press is turned from pixels into HUD coordinates and offered
 * down the sorted list until an element takes it. Activations, effects and the clearing for the
 * next read are separate walks over the same list, which the caller runs in that order each frame.
 * Changes to the list only mark it for sorting, which happens before the next press or after the
 * effects.
 */
#include "hud/hud_manager.h"

#include <algorithm>

#include "framework/camera/configuration_manager.h"
#include "framework/camera/game_camera.h"
#include "framework/messages.h"
#include "hud/elements/hud_element.h"
#include "hud/elements/hud_ornament.h"

namespace {

/// The HUD overhangs the game area a little, so that nothing aligned to its edge leaves a hairline.
constexpr float kOverhang = 0.5f;

/// From the lower left corner of the view to that of the game area.
Vec2 BorderBand() {
    // A view of 12 by 8 around a game area of 10 by 7 gives a band of (1, 0.5).
    const auto* configuration = JX_ConfigurationManager::GetInstance();
    return (configuration->GetGamePlusBordersSize() - configuration->GetGameSize()) / 2.0f;
}

float UnitsPerPixel() {
    // The height alone sets the ratio for both axes, so pixels are taken to be square: 8 units
    // over 800 pixels give 0.01.
    const auto* configuration = JX_ConfigurationManager::GetInstance();
    return configuration->GetGamePlusBordersSize().y / configuration->GetScreenHeight();
}

}  // namespace

void JX_HudManager::Describe(engine::Schema<JX_HudManager>& schema) {
    schema.Extends<JX_Manager>()
        .Field("defaultHudMode", &JX_HudManager::defaultHudMode)
        .Field("hudZposition", &JX_HudManager::hudZposition)
        .Field("DefaultHideElapsedTime", &JX_HudManager::DefaultHideElapsedTime)
        .Field("iPadHudFactor", &JX_HudManager::iPadHudFactor)
        .On(msg::Reset, &JX_HudManager::Reset);
}

template <class Visitor>
void JX_HudManager::ForEachElement(Visitor visit) {
    // A visit may add elements, which get their turn too; so no iterator is kept across a visit.
    std::size_t next = 0;
    // The size is read again on each pass, and the index moves on before the visit. Gaps test
    // false and are skipped.
    while (next < hudElements.size()) {
        if (const Ref<JX_HudElement> element = hudElements[next++]) visit(*element);
    }
}

template <class Test>
Ref<JX_HudElement> JX_HudManager::FirstPressable(Test test) {
    if (blockHud) return nullptr;
    // The first element to accept wins, so the order has to be right before the walk starts.
    if (hasToSortHudElements) SortHudElements();
    // A test may add elements, so no iterator is kept across one.
    std::size_t next = 0;
    while (next < hudElements.size()) {
        const Ref<JX_HudElement> element = hudElements[next++];
        if (element && element->IsOfferedPresses() && test(*element)) return element;
    }
    return nullptr;
}

void JX_HudManager::Initialize() {
    JX_Manager::Initialize();
    MeasureHud();
    SetHudMode(defaultHudMode);
}

void JX_HudManager::InitializeLevel() {
    // Covers elements that are not on the HUD as well, whereas OnInitializeLevel below goes only
    // to those that are.
    for (const auto element : engine::FindComponents<JX_HudElement>()) {
        if (!element->IsInitialized()) element->Initialize();
    }
    ForEachElement([](JX_HudElement& element) { element.OnInitializeLevel(); });
}

void JX_HudManager::Reset() {
    // Clears out destroyed elements first, so the walk and the name checks below work on current
    // entries.
    SortHudElements();
    PrepareForNextRead();
    for (const auto element : engine::FindComponents<JX_HudElement>()) {
        if (!HasHudElement(element->Name())) {
            element->isAddedToHudManager = false;
            element->SetComponentEnabled(false);
        }
    }
    // Choosing the same mode again still has an effect: HudJump and HudSlider, if present, are
    // taken off and added back, which resets them.
    SetHudMode(selectedHudMode);
}

void JX_HudManager::UpdateResolution() {
    MeasureHud();
    for (const auto element : engine::FindComponents<JX_HudElement>()) {
        if (element->IsInitialized()) element->RecalculateTransforms();
    }
}

void JX_HudManager::MeasureHud() {
    const auto* configuration = JX_ConfigurationManager::GetInstance();
    // A game area of 10 by 7 becomes a HUD of 10.5 by 7.5, which reaches 0.25 past each side
    // because it is centred.
    hudSize = configuration->GetGameSize() + kOverhang;
    halfHudSize = hudSize / 2.0f;
    basicHudSize = configuration->GetBasicGameSize();
}

void JX_HudManager::AddHudElement(std::string_view name) {
    if (HasHudElement(name)) return;
    const Ref<Object> object = engine::Find(name);
    const Ref<JX_HudElement> element = object ? object->GetComponent<JX_HudElement>() : nullptr;
    if (!element) return;

    if (!element->IsInitialized()) element->Initialize();
    element->SetHudMode(selectedHudMode);
    HudOrnament::ShowAll(*object, true);
    // The element is not in the list or the map yet. It may add other elements from here, and
    // those are then listed ahead of it.
    element->OnAddedToHudManager();
    element->isAddedToHudManager = true;
    element->SetComponentEnabled(true);
    hudElements.push_back(element);
    hudElementsDictionary.insert_or_assign(std::string(name), element);
    hasToSortHudElements = true;
    // Comes once the element is listed and enabled, so an element starts from its reset state each
    // time it is added.
    element->Reset();
    element->DoSync();
}

void JX_HudManager::RemoveHudElement(std::string_view name) {
    const Ref<JX_HudElement> element = GetHudElement(name);
    if (!element) return;

    element->OnRemovedFromHudManager();
    HudOrnament::ShowAll(element->Owner(), false);
    element->DoSync();
    element->isAddedToHudManager = false;
    // Erasing the slot would shift the later elements down, and a walk in progress would miss one.
    // The map entry can go at once, so the name may be added again right away.
    std::ranges::replace(hudElements, element, Ref<JX_HudElement>());
    hudElementsDictionary.erase(std::string(name));
    hasToSortHudElements = true;
}

bool JX_HudManager::HasHudElement(std::string_view name) const {
    // An entry whose element has been destroyed counts as absent.
    return static_cast<bool>(GetHudElement(name));
}

Ref<JX_HudElement> JX_HudManager::GetHudElement(std::string_view name) const {
    const auto entry = hudElementsDictionary.find(name);
    return entry == hudElementsDictionary.end() ? nullptr : entry->second;
}

void JX_HudManager::ForceHideAllHud() {
    ForEachElement([](JX_HudElement& element) { element.SetDrawn(false); });
}

void JX_HudManager::ForceShowAllHud() {
    ForEachElement([](JX_HudElement& element) { element.SetDrawn(true); });
}

void JX_HudManager::SortHudElements() {
    // The empty entries have to go before the sort, because its projection dereferences each
    // element.
    std::erase_if(hudElements, [](Ref<JX_HudElement> element) { return !element; });
    std::erase_if(hudElementsDictionary, [](const auto& entry) { return !entry.second; });
    // Highest priority first; elements of equal priority stay in the order in which they were
    // added.
    std::ranges::stable_sort(hudElements, std::greater(), [](Ref<JX_HudElement> element) { return element->priority; });
    hasToSortHudElements = false;
}

void JX_HudManager::SetHudMode(HudMode mode) {
    // Set before the loop, because AddHudElement hands this value to the elements it adds.
    selectedHudMode = mode;
    for (const std::string_view name : {"HudJump", "HudSlider"}) {
        if (!HasHudElement(name)) continue;
        RemoveHudElement(name);
        AddHudElement(name);
    }
}

Ref<JX_HudElement> JX_HudManager::DoClick(Vec2 pixel, int clickId) {
    const Vec2 point = ScreenToHud(pixel);
    const auto winner = FirstPressable([&](JX_HudElement& element) { return element.DoClick(point, clickId); });
    if (winner) winner->Lock(clickId);
    return winner;
}

Ref<JX_HudElement> JX_HudManager::CheckIfItWouldClick(Vec2 pixel, int clickId) {
    const Vec2 point = ScreenToHud(pixel);
    return FirstPressable([&](JX_HudElement& element) { return element.CheckIfItWouldClick(point, clickId); });
}

void JX_HudManager::UpdateActivations() {
    ForEachElement([](JX_HudElement& element) { element.UpdateActivations(); });
}

void JX_HudManager::ApplyHudElementEffects() {
    // The count is complete before the first effect runs, so an effect that asks for it gets the
    // total for the frame, not a partial one.
    ForEachElement([&](JX_HudElement& element) { numClickElementsThisFrame += element.isElementActivated(); });
    ForEachElement([](JX_HudElement& element) { element.ApplyHudElementEffects(); });
    if (hasToSortHudElements) SortHudElements();
}

void JX_HudManager::PrepareForNextRead() {
    ForEachElement([](JX_HudElement& element) { element.PrepareForNextRead(); });
    numClickElementsThisFrame = 0;
}

Vec2 JX_HudManager::ScreenToHud(Vec2 pixel) const {
    // With the view of 12 by 8 on 1200 by 800 pixels, pixel (600, 400) becomes (6, 4) and, less
    // the band, (5, 3.5). Pixel (0, 0) becomes (-1, -0.5) and is clamped to (0, 0).
    return glm::clamp(pixel * UnitsPerPixel() - BorderBand(), Vec2(0), hudSize);
}

Vec2 JX_HudManager::HudToScreen(Vec2 point) const {
    // Undoes ScreenToHud except for its clamp: (5, 3.5) gives pixel (600, 400) again, but a pixel
    // that was moved to the edge does not come back.
    return (point + BorderBand()) / UnitsPerPixel();
}

Vec2 JX_HudManager::Center() const {
    return JX_GameCamera::Instance->GetPosition();
}
