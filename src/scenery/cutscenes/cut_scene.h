#pragma once

#include "level/stepped_logic.h"

class JX_Physics;

/// A scripted sequence that takes the controls from the player, who may hurry it along. It starts when the Zezo walks
/// into it, or at once in a scene that is not played.
class JX_CutScene : public SteppedLogic {
public:
    static inline Ref<JX_CutScene> Instance;

    static void Describe(engine::Schema<JX_CutScene>& schema);

    void OnCreate() override { Instance = this; }
    void SaveState() override;
    void Reset() override;
    void Unpause() override;
    void UpdateLogic() override;
    void ChangeState(LogicState state) override;
    /// Enters a step with only what every cut scene does on a step, for one that brings all else of its own.
    void EnterStep(LogicState state);

    virtual void StartCutScene();
    virtual void EndCutScene();
    /// Ends the present step, if it may be ended early.
    virtual void Skip() { skip = true; }
    bool CutSceneStarted() const { return startCutScene; }

protected:
    /// Takes the Zezo, if there is one, off the stage.
    static void DismissZezo();

    /// The time is up, or the player has asked to skip.
    bool Waited(float seconds) const { return skip || Elapsed(seconds); }

    bool startCutScene = false;
    bool skip = false;

private:
    void PhysicsTriggerEnter(Ref<JX_Physics> body);

    bool holdsControl = false;
};
