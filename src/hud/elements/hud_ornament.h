#pragma once

#include <string>

#include "engine/engine.h"

/// A picture or a caption below a HUD element, which is drawn while that element is on the HUD: the tag behind a text,
/// the icon on a button, the page under a title.
class HudOrnament : public engine::Component {
public:
    static void Describe(engine::Schema<HudOrnament>& schema);

    /// Switches all the ornaments of an element.
    static void ShowAll(const Object& element, bool shown);

    void OnCreate() override { Show(false); }

private:
    void Show(bool shown);

    std::string textID;  // of a caption that is translated
    std::string textPackID = "Menu";
};
