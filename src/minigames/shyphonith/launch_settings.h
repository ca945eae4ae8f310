#pragma once

#include "engine/engine.h"

/// How the tap game throws, and how it gets harder. Times are in seconds.
struct LaunchSettings {
    static void Describe(engine::Schema<LaunchSettings>& schema) {
        using Self = LaunchSettings;
        schema.Field("MinimaVelocidad", &Self::MinimaVelocidad)
            .Field("MaximaVariacionVelocidad", &Self::MaximaVariacionVelocidad)
            .Field("MinimoAngulo", &Self::MinimoAngulo)
            .Field("MaximaVariacionAngulo", &Self::MaximaVariacionAngulo)
            .Field("FactorTiempoVelocidadCaidaLibre", &Self::FactorTiempoVelocidadCaidaLibre)
            .Field("TimerCambioVelocidad", &Self::TimerCambioVelocidad)
            .Field("FactorCambioVelocidad", &Self::FactorCambioVelocidad)
            .Field("TiempoRespawnObjects", &Self::TiempoRespawnObjects)
            .Field("TiempoCambioRespawn", &Self::TiempoCambioRespawn)
            .Field("FactorCambioRespawn", &Self::FactorCambioRespawn)
            .Field("MinimoTiempoRespawn", &Self::MinimoTiempoRespawn)
            .Field("RangoProbabilidadTarget", &Self::RangoProbabilidadTarget)
            .Field("RangoProbabilidadBonus", &Self::RangoProbabilidadBonus)
            .Field("RangoProbabilidadBomb", &Self::RangoProbabilidadBomb);
    }

    // Speed and angle, each the least plus a random share of the variation.
    float MinimaVelocidad = 0;
    float MaximaVariacionVelocidad = 0;
    float MinimoAngulo = 0;
    float MaximaVariacionAngulo = 0;

    // The flights' time factor; how often it grows, and by how much.
    float FactorTiempoVelocidadCaidaLibre = 0;
    float TimerCambioVelocidad = 0;
    float FactorCambioVelocidad = 0;

    // The time between launches; how often it shrinks, by how much, and the most that it is after the first change.
    float TiempoRespawnObjects = 0;
    float TiempoCambioRespawn = 0;
    float FactorCambioRespawn = 0;
    float MinimoTiempoRespawn = 0;

    // Rising thresholds for one random value, which picks the kind.
    float RangoProbabilidadTarget = 0;
    float RangoProbabilidadBonus = 0;
    float RangoProbabilidadBomb = 0;
};
