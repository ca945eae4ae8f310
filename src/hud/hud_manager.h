#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "framework/manager.h"
#include "hud/hud_mode.h"

class JX_HudElement;

/// Knows the elements that are on the HUD by their objects' names, and offers them presses in order of priority.
/// A screen is shown by adding names and hidden by removing them.
///
/// HUD coordinates are world units from the lower left corner of a rectangle that is centred on the game camera.
class JX_HudManager : public JX_Manager {
public:
    static inline Ref<JX_HudManager> Instance;

    static void Describe(engine::Schema<JX_HudManager>& schema);

    void OnCreate() override { Instance = this; }
    void Initialize() override;
    void InitializeLevel();
    void Reset();
    void UpdateResolution();

    /// Does nothing when the name is on the HUD already, or when no active object of that name has an element.
    void AddHudElement(std::string_view name);
    void RemoveHudElement(std::string_view name);
    void SetOnHud(std::string_view name, bool on) { on ? AddHudElement(name) : RemoveHudElement(name); }
    bool HasHudElement(std::string_view name) const;
    /// None when the name is not on the HUD.
    Ref<JX_HudElement> GetHudElement(std::string_view name) const;
    void ForceHideAllHud();
    void ForceShowAllHud();

    /// Offers a press, in screen pixels, and gives the element that took it.
    Ref<JX_HudElement> DoClick(Vec2 pixel, int clickId);
    /// The element that would take a press there, by that finger or by a new one. Changes nothing.
    Ref<JX_HudElement> CheckIfItWouldClick(Vec2 pixel, int clickId = -1);
    void UpdateActivations();
    void ApplyHudElementEffects();
    void PrepareForNextRead();
    bool IsHudBlocked() const { return blockHud; }
    void SetHudBlocked(bool blocked) { blockHud = blocked; }
    int GetNumberOfClickedElements() const { return numClickElementsThisFrame; }

    /// A pixel outside the HUD's rectangle lands on its nearest edge.
    Vec2 ScreenToHud(Vec2 pixel) const;
    Vec2 HudToScreen(Vec2 point) const;
    Vec2 WorldToHud(Vec2 point) const { return point - Center() + halfHudSize; }
    Vec2 HudToWorld(Vec2 point) const { return point + Center() - halfHudSize; }
    /// Where the middle of the HUD is in the world.
    Vec2 Center() const;

    void SetHudMode(HudMode mode);
    HudMode GetHudMode() const { return selectedHudMode; }

    Vec2 hudSize;
    Vec2 halfHudSize;
    Vec2 basicHudSize;
    float hudZposition = 10;
    float DefaultHideElapsedTime = 0.15f;  // seconds
    float iPadHudFactor = 0.3f;

private:
    void MeasureHud();
    void SortHudElements();
    template <class Visitor>
    void ForEachElement(Visitor visit);
    template <class Test>
    Ref<JX_HudElement> FirstPressable(Test test);

    // A removed or destroyed element leaves a gap until the next sort, so the list may change while it is walked.
    std::vector<Ref<JX_HudElement>> hudElements;
    std::map<std::string, Ref<JX_HudElement>, std::less<>> hudElementsDictionary;
    bool hasToSortHudElements = false;
    int numClickElementsThisFrame = 0;
    HudMode defaultHudMode = HudMode::Accelerometer;

    HudMode selectedHudMode = HudMode::Accelerometer;
    bool blockHud = false;
};
