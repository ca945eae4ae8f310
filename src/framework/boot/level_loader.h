#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "framework/boot/manager_templates.h"
#include "framework/camera/camera_mode.h"
#include "framework/world/level_temperature.h"
#include "framework/world/zezo_type.h"
#include "menus/game_state.h"
#include "services/text/language.h"
#include "terrain/terrain_color.h"

class JX_Terrain;

/// Brings its scene to life as a level, a minigame or a menu. It makes any manager that is still missing, so that
/// every scene can also be the first of a run.
class JX_LevelLoader : public engine::Component {
public:
    static void Describe(engine::Schema<JX_LevelLoader>& schema);

    /// English for any name that the game has no language for.
    static Language GetLanguageBySystemLanguage(std::string_view englishName);

    void OnStart() override;

    GameState startingGameState = GameState::NotInitialized;
    CameraMode cameraMode = CameraMode::CameraNormal;
    int levelNumber = 0;

private:
    void CreateMissingManagers() const;
    void CreateZezoObject() const;
    void ApplyLevelSettings() const;
    void SetInitialGameState() const;

    ManagerTemplates managers;
    engine::Template zezo;
    engine::Template babyZezo;
    ZezoType zezoType = ZezoType::Zezo;
    ZezoType zezoTypeChallenge = ZezoType::Zezo;
    ZezoType zezoTypeAfterTutorial = ZezoType::Zezo;

    bool isTutorialLevel = false;
    std::string song;
    bool forceRestartSong = false;
    bool forceBlackBorders = false;
    TerrainColor paintedOnMagentaSpriteColor = TerrainColor::NonTraspasableNonPaintable;
    LevelTemperature levelTemperature = LevelTemperature::Normal;
    /// Pairs of pieces between which nothing passes.
    std::vector<Ref<JX_Terrain>> levelDisabledTerrainConnectionsA;
    std::vector<Ref<JX_Terrain>> levelDisabledTerrainConnectionsB;
};
