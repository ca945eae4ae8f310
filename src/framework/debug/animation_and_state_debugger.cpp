/*
 * Creates one text object on initialisation, then on each update writes the character's animation
 * and frame into it and moves it to a fixed offset from the character. The same values go to the
 * log.
 */
#include "framework/debug/animation_and_state_debugger.h"

#include "engine/graphics/font.h"
#include "engine/graphics/text_mesh.h"
#include "framework/graphics/graphics_sprite.h"
#include "framework/messages.h"
#include "terrain/physics/physics_character.h"

namespace {

// Counted on the engine's own frame counter, not from when this component was initialised.
constexpr int kQuietFrames = 200;
constexpr float kTextScale = 0.7f;
constexpr Color kTextColor{1, 0, 0};
const Vec3 kTextOffset(-200, 60, 0);

}  // namespace

void JX_AnimationAndStateDebugger::Describe(engine::Schema<JX_AnimationAndStateDebugger>& schema) {
    schema.Field("myFont", &JX_AnimationAndStateDebugger::myFont)
        .Field("myFontMaterial", &JX_AnimationAndStateDebugger::myFontMaterial)
        .On(msg::Initialize, &JX_AnimationAndStateDebugger::Initialize);
}

void JX_AnimationAndStateDebugger::Initialize() {
    // A repeated Initialize message must not create a second text object.
    if (text) return;
    phys = GetComponent<JX_PhysicsCharacter>();
    sprite = GetComponent<JX_GraphicsSprite>();
    text = engine::CreateObject("myText")->AddComponent<engine::TextMesh>();
    text->Owner().SetLocalScale(Vec3(kTextScale));
    text->SetFont(myFont);
    text->SetSharedMaterial(myFontMaterial);
    text->SetColor(kTextColor);
}

void JX_AnimationAndStateDebugger::OnUpdate() {
    // The text is created after the two components are fetched, so testing it also keeps the
    // sprite from being used before Initialize.
    if (!text || engine::FrameCount() <= kQuietFrames || sprite->GetCurrentAnimation().empty()) return;
    const std::string_view animation = sprite->GetCurrentAnimation();
    // The label counts frames from 1 and the log line below from 0: frame 0 reads as 1 on screen.
    text->SetText(
        fmt::format("/// in animation: {}/// frames displayed: {}", animation, sprite->GetCurrentFrame() + 1));
    text->Owner().SetPosition(phys->GetPosition() + kTextOffset);
    engine::LogInfo("{} {}", animation, sprite->GetCurrentFrame());
}
