/*
 * Runs a whole engine world inside a test, with time, input, display, sound and log all in the
 * fixture's hands. Step moves the clock and then the world, and nothing advances between calls.
 * Files are added in memory before they are loaded, and errors collect until a test takes them.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/audio/silent_audio_device.h"
#include "engine/data/registry.h"
#include "engine/engine.h"
#include "engine/io/display.h"
#include "engine/scene/world.h"
#include "platform/graphics/sdl_media_decoder.h"

/// A world with nothing of the game in it, a clock that the test moves, and no files but those that it adds.
class EngineTest : public testing::Test, engine::Clock, engine::InputSource {
protected:
    explicit EngineTest(engine::DataFolders folders = {})
        : world(registry, std::move(folders),
                {.clock = this,
                 .random = &random,
                 .input = this,
                 .display = &display,
                 .audio = &audio,
                 .media = &media}) {}
    // An error that a test expects must be removed with TakeErrors, or it fails the test here.
    ~EngineTest() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    void Step(int frames = 1, double seconds = 1.0 / 60) {
        for (; frames > 0; --frames) {
            // The clock moves first, so that the frame already sees the new time.
            now += seconds;
            world.Step();
        }
    }

    void AddTemplates(const std::string& yaml) { world.GetResources().AddFile("templates/test.yaml", yaml); }

    void LoadScene(const std::string& yaml, const std::string& name = "Test") {
        world.GetResources().AddFile("scenes/" + name + ".yaml", yaml);
        engine::LoadScene(name);
        // The frame stepped here lets the load finish before the test looks at the scene; it also
        // moves the clock by 1/60 s.
        Step();
    }

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    struct FixedDisplay : engine::Display {
        engine::Resolution size{400, 300};
        engine::Resolution Size() const override { return size; }
    };

    engine::Registry registry;
    FixedDisplay display;

private:
    double Now() const override { return now; }
    void Poll(engine::Input&) override {}

    double now = 0;
    std::vector<std::string> errors;
    engine::LogRedirect log{[this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    }};
    engine::SeededRandom random{1};
    engine::SilentAudioDevice audio{*this};
    platform::SdlMediaDecoder media;

protected:
    // Declared last, so it is built after the members it is given pointers to and destroyed before
    // them.
    engine::World world;
};
