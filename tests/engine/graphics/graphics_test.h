#pragma once

#include "engine/engine_test.h"
#include "engine/graphics/components.h"
#include "playtest/project_folders.h"

/// The engine with its drawing components, the shipped shaders and fonts, and a display of 400 × 300.
class GraphicsTest : public EngineTest {
protected:
    GraphicsTest() : EngineTest(playtest::ProjectFolders("", false)) {
        engine::RegisterGraphicsComponents(registry);
        // Two pixels, red and then green.
        AddFile("art/pair.webp", std::string("P6 2 1 255\n\xff\0\0\0\xff\0", 17));
    }

    void AddFile(const std::string& path, const std::string& contents) { world.GetResources().AddFile(path, contents); }

    template <class T>
    static Ref<T> Get(std::string_view name) {
        return engine::Find(name)->GetComponent<T>();
    }
};
