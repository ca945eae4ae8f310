#pragma once

#include <vector>

#include "framework/logic/logic.h"

class JX_ColorChecker;
class JX_Creator;
class JX_Node;

/// Shows where to paint: a ghost of a stroke that runs along its nodes and fades, over and over. The colour checkers
/// on its children tell when the player has done likewise.
class JX_TutorialParticles : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_TutorialParticles>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;

    void Show();
    void Hide();
    void ShowUntilPainted() { IsPaintedOfRightColor() ? Hide() : Show(); }
    bool IsHidden() const { return isHided; }
    /// Never, before it has been shown.
    bool IsPaintedOfRightColor() const;
    Vec3 GetCenterNodesPosition() const;
    Vec3 GetCurrentCreator() const;

private:
    enum class Phase { Enabling, Moving, Disabling };

    /// True each time that the pause between two phases is over.
    bool CountDown();
    void Rewind();
    void Launch();
    void Move();

    std::vector<Ref<JX_Node>> nodes;
    engine::Template creatorTemplate;
    TerrainColor terrainColor = TerrainColor::Blue;
    float timeToFadeParticles = 1.5f;  // seconds
    int spd = 250;                     // units a second

    Ref<JX_Creator> creator;
    std::vector<Ref<JX_ColorChecker>> colorCheckers;
    Phase phase = Phase::Enabling;
    std::size_t currentNode = 0;
    float currentTimeToFadeParticles = 0;
    bool isHided = true;
};
