#pragma once

#include "engine/graphics/sprite.h"

namespace engine {

/// Plays clips from the sprites on its object's direct children, keeping active only the child that has the current
/// clip. Given an `atlas`, it makes such a child itself.
class MultiAtlasSprite : public Component {
public:
    static void Describe(Schema<MultiAtlasSprite>& schema);

    /// The one that data names, if it names one.
    const AtlasPtr& GetAtlas() const { return atlas; }
    bool HasClip(std::string_view name);
    /// Starts the clip afresh and shows its sprite. False, with nothing changed, when no child has it.
    bool Play(std::string_view name, PlayDirection direction = PlayDirection::Forward);
    /// Plays, unmirrored, the `clip` that data names, if it names one.
    void PlayFirstClip();
    void Pause();
    void Resume();

    /// The sprite that has the clip last played, for its frames, direction and mirroring; none before the first.
    Ref<Sprite> Current() const { return current; }
    /// In child order.
    const std::vector<Ref<Sprite>>& Sprites();
    /// The clip after the current one, through all the sprites and wrapping round; empty before the first.
    std::string NextClipName();

    void OnCreate() override;

    std::function<void()> onComplete;

private:
    void CreateChild();

    AtlasPtr atlas;
    std::string firstClip;
    std::optional<Vec2> size;
    MaterialPtr material;
    ShaderPtr shader;

    std::vector<Ref<Sprite>> sprites;
    Ref<Sprite> current;
};

}  // namespace engine
