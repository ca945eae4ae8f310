/*
 * Switches the renderers of an element's ornaments and fills in translated captions as they
 * appear.
 */
#include "hud/elements/hud_ornament.h"

#include "engine/graphics/text_mesh.h"
#include "hud/elements/hud_label.h"

void HudOrnament::Describe(engine::Schema<HudOrnament>& schema) {
    schema.Field("textID", &HudOrnament::textID).Field("textPackID", &HudOrnament::textPackID);
}

void HudOrnament::ShowAll(const Object& element, bool shown) {
    element.VisitTree([&](const Object& object) {
        if (const auto ornament = object.GetComponent<HudOrnament>()) ornament->Show(shown);
    });
}

void HudOrnament::Show(bool shown) {
    GetComponent<engine::Renderer>()->SetEnabled(shown);
    // Without a textID there is no text mesh to need. Captions are looked up at each showing, so
    // they follow a language chosen since the last one.
    if (!shown || textID.empty()) return;
    engine::TextMesh& caption = *GetComponent<engine::TextMesh>();
    hud::UseSelectedLanguageFont(caption);
    caption.SetText(hud::LookUpText(textPackID, textID));
}
