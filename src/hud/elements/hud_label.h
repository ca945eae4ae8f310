#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace engine {
class TextMesh;
}

// What buttons and texts have in common.
namespace hud {

/// The child object that carries an element's text.
inline constexpr std::string_view kLabelName = "AssociatedText";
inline constexpr Color kActiveTextColor{0.486f, 0.309f, 0.627f};

/// None for an element without a label.
Ref<engine::TextMesh> FindLabel(const Object& element);
/// The text in the selected language, or "ERROR".
std::string LookUpText(std::string_view packID, std::string_view textID);
void UseSelectedLanguageFont(engine::TextMesh& label);
/// The clip of the object's audio component, or else the object's name.
std::string PressSoundOf(const Object& element);

}  // namespace hud
