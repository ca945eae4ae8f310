#pragma once

#include <vector>

#include "engine/engine.h"
#include "framework/quad.h"

/// Marks a level's first or last room, whose camera shifts so that a wide view ends where the level does.
ENGINE_ENUM(ScreenCenterDisplacement, None, StartScreen, EndScreen);
/// Which way a room shifts when the view's height is not two thirds of its width.
ENGINE_ENUM(ScreenResCorrectionMode, Above, Center, Below);

/// A room of a level, centred on its object. The camera follows the Zezo inside it and never looks past its edges.
class JX_Screen : public engine::Component {
public:
    static void Describe(engine::Schema<JX_Screen>& schema);

    void Initialize();
    /// Works out the room's geometry for the present window.
    void CalculateScreenLimits();
    void AddConnection(Ref<JX_Screen> connectedScreen) { screenConnections.push_back(connectedScreen); }

    bool IsCurrentScreen(Vec3 position) const { return quad.IsPointInsideQuad(position); }
    /// The room that holds a position, preferring this one and then its neighbours. This one, if none does.
    Ref<JX_Screen> CalculateCurrentScreen(Vec3 position);
    /// Where the camera frames the Zezo from inside this room.
    Vec3 CalculateCamPos() const;
    Vec2 GetCameraCenter() const { return cameraCenter; }

    /// The room's rank from left to right.
    int id = 0;
    JX_Quad quad;
    /// All that the camera can show from this room.
    JX_Quad quadWithAddedSides;
    float relativeWidth = 1;   // basic screens
    float relativeHeight = 1;  // basic screens
    ScreenCenterDisplacement screenCenterDisplacement = ScreenCenterDisplacement::None;

private:
    float CalculateCenterCorrection(float absoluteWidth) const;
    float CalculateScreenCenterDisplacementX() const;

    ScreenResCorrectionMode screenResCorrectionMode = ScreenResCorrectionMode::Center;
    std::vector<Ref<JX_Screen>> screenConnections;
    Vec2 minCamera{};
    Vec2 maxCamera{};

    Vec2 cameraCenter{};
};
