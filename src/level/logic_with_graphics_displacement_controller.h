#pragma once

#include "framework/graphics/graphics_displacement_controller.h"
#include "framework/logic/logic.h"

/// The base of whatever is carried by a movable body among its children: the picture follows the body, smoothing over
/// its small steps, and sounds come from where the body is.
class JX_LogicWithGraphicsDisplacementController : public JX_Logic {
public:
    void Initialize() override;
    void Reset() override;
    void UpdateLogic() override;
    Ref<Object> GetFxGameObject() const override { return fxGameObject; }

protected:
    JX_GraphicsDisplacementController graphicsDisplacementController;

private:
    Ref<Object> fxGameObject;
};
