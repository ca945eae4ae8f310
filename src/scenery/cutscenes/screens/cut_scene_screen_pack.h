/*
 * Gathers the screens of the direct children once, on initialisation, and passes each command on
 * to them through ForEach. Children added later are not reached until Initialize runs again.
 */
#pragma once

#include <vector>

#include "scenery/cutscenes/screens/cut_scene_screen.h"

/// Shows and hides the screens on its direct children as one.
class JX_CutSceneScreenPack : public JX_Logic {
public:
    void Initialize() override {
        JX_Logic::Initialize();
        // AppendComponents adds to the list, so without this a second Initialize would enter each
        // screen twice.
        cutSceneScreens.clear();
        for (const auto child : Owner().Children()) child->AppendComponents(cutSceneScreens);
    }

    void Show() { ForEach(&JX_CutSceneScreen::Show); }
    void Hide() { ForEach(&JX_CutSceneScreen::Hide); }
    void HideCompletely() { ForEach(&JX_CutSceneScreen::HideCompletely); }
    void ForceShow() { ForEach(&JX_CutSceneScreen::ForceShow); }
    void ForceHide() { ForEach(&JX_CutSceneScreen::ForceHide); }
    void ForceHideCompletely() { ForEach(&JX_CutSceneScreen::ForceHideCompletely); }

private:
    void ForEach(void (JX_CutSceneScreen::*operation)()) {
        // Calls the chosen member function on each screen; a pack without screens does nothing.
        for (const auto screen : cutSceneScreens) (*screen.*operation)();
    }

    std::vector<Ref<JX_CutSceneScreen>> cutSceneScreens;
};
