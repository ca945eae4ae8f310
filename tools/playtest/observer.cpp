/*
 * Answers questions about the running game: whether a condition holds, where an object is and
 * which pixel shows it. ParseCondition turns the words of a script into a function that looks up
 * its objects afresh at each call, so a condition may be parsed before its objects exist. Words
 * are checked while parsing, and bad ones throw BadScript then; a missing object or manager later
 * makes most conditions simply false. The Describe functions put the same lookups into text for
 * reports.
 */
#include "playtest/observer.h"

#include "app/hud_presses.h"
#include "engine/io/display.h"
#include "framework/camera/game_camera.h"
#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_loading.h"
#include "hud/hud_manager.h"
#include "level/zezo/logic_zezo.h"
#include "menus/menu_manager.h"
#include "minigames/mini_game_controller.h"
#include "playtest/script.h"
#include "services/profiles/game_event.h"
#include "services/profiles/profile_manager.h"
#include "services/profiles/unlocked_art_gallery.h"
#include "services/profiles/unlocked_minigames.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/physics/physics.h"

namespace playtest {
namespace {

template <class E>
E ParseMember(std::string word) {
    if (const auto member = engine::ParseEnum<E>(word)) return *member;
    // A script may write a member with a small first letter: "idle" is tried as it stands, then as
    // "Idle".
    word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    if (const auto member = engine::ParseEnum<E>(word)) return *member;
    throw BadScript(fmt::format("\"{}\" is no {}", word, engine::TypeName<E>()));
}

Ref<JX_Logic> LogicOf(Ref<Object> object) {
    return object ? object->GetComponentInChildren<JX_Logic>() : nullptr;
}

bool IsReady() {
    // The tests stop at the first false one, so the loading curtain and the world manager are
    // asked only once the HUD takes presses, and have to exist by then.
    return app::HudTakesPresses() && JX_HudLoading::Instance->IsClear() &&
           engine::SceneLoadStatus() != engine::SceneLoad::Pending &&
           !JX_GameWorldManager::Instance->IsLoadingAnotherLevel();
}

/// None while the thing measured does not exist.
using Measure = std::function<std::optional<float>()>;

Measure ParseMeasure(const std::string& word) {
    if (word == "score") {
        return []() -> std::optional<float> {
            if (!JX_MiniGameController::Instance) return std::nullopt;
            return JX_MiniGameController::Instance->GetPuntuation();
        };
    }
    if (!word.ends_with(".x") && !word.ends_with(".y")) throw BadScript(fmt::format("cannot measure \"{}\"", word));
    // "Box.y" splits into the name "Box" and the axis 'y' - 'x' = 1, which indexes the place;
    // "Box.x" gives 0.
    return [name = word.substr(0, word.size() - 2), axis = word.back() - 'x']() -> std::optional<float> {
        const auto object = FindNamed(name);
        return object ? std::optional(PlaceOf(object)[axis]) : std::nullopt;
    };
}

Condition ParseFact(const std::string& kind, const std::string& word) {
    // A scene's name is not checked here, so a misspelt one gives a condition that stays false
    // instead of a BadScript.
    if (kind == "scene") return [word] { return engine::SceneName() == word; };
    if (kind == "state") {
        // The member is parsed as the function is made, not when it is called, so an unknown word
        // fails before the game is asked anything.
        return [state = ParseMember<GameState>(word)] {
            return JX_MenuManager::Instance && JX_MenuManager::Instance->GetGameState() == state;
        };
    }
    if (kind == "ink") {
        return [ink = ParseMember<TerrainColor>(word)] {
            return JX_BrushManager::Instance && JX_BrushManager::Instance->GetSelectedBrushTerrainColor() == ink;
        };
    }
    if (kind == "event") {
        // The opening of a minigame or a picture is recorded beside the game's events, and is tested the same way.
        if (const auto minigame = engine::ParseEnum<UnlockedMinigames>(word)) {
            return [minigame = *minigame] {
                return JX_ProfileManager::Instance && JX_ProfileManager::Instance->UnlockedMinigameHappened(minigame);
            };
        }
        if (const auto picture = engine::ParseEnum<UnlockedArtGallery>(word)) {
            return [picture = *picture] {
                return JX_ProfileManager::Instance && JX_ProfileManager::Instance->UnlockedArtGalleryHappened(picture);
            };
        }
        // Game events come last because ParseMember throws for an unknown word, while the two
        // lookups above just find nothing. A word known to several of the enums is taken by the
        // first.
        return [event = ParseMember<GameEvent>(word)] {
            return JX_ProfileManager::Instance && JX_ProfileManager::Instance->EventHappened(event);
        };
    }
    throw BadScript(fmt::format("\"{}\" is no condition", kind));
}

}  // namespace

// Tells the forms apart by the number of words and the middle one: "ready", "scene NAME", "NAME is
// STATE" or "NAME.x > 100".
Condition ParseCondition(std::span<const std::string> words) {
    if (words.size() == 1 && words[0] == "ready") return IsReady;
    if (words.size() == 2) return ParseFact(words[0], words[1]);
    if (words.size() == 3 && words[1] == "is") {
        return [name = words[0], state = ParseMember<LogicState>(words[2])] {
            const auto logic = LogicOf(FindNamed(name));
            return logic && logic->GetCurrentState() == state;
        };
    }
    if (words.size() == 3 && (words[1] == ">" || words[1] == "<")) {
        return [measure = ParseMeasure(words[0]), above = words[1] == ">", limit = ParseNumber(words[2])] {
            const auto value = measure();
            // Without a value, both "<" and ">" are false, so neither can be used to show that an
            // object is gone. A value equal to the limit fails both as well.
            return value && (above ? *value > limit : *value < limit);
        };
    }
    throw BadScript("no such condition");
}

Ref<Object> FindNamed(const std::string& name) {
    const auto world = JX_GameWorldManager::Instance;
    // Until the world has its Zezo, the name is looked up like any other.
    if (name == "Zezo" && world && world->GetZezo()) return world->GetZezo()->Owner();
    if (!name.ends_with('*')) return engine::Find(name);
    const auto matches = FindAllNamed(name);
    return matches.empty() ? nullptr : matches.front();
}

std::vector<Ref<Object>> FindAllNamed(const std::string& name) {
    // "Box*" gives the stem "Box". A name without a star is kept whole, as find returns npos, and
    // must then match exactly.
    const std::string stem = name.substr(0, name.find('*'));
    auto objects = engine::ActiveObjects();
    std::erase_if(objects, [&](Ref<Object> object) {
        return name.ends_with('*') ? !object->Name().starts_with(stem) : object->Name() != name;
    });
    return objects;
}

Vec2 PlaceOf(Ref<Object> object) {
    const auto body = object->GetComponentInChildren<JX_Physics>();
    // The body can sit on a child that moves away from the named object, so its own position is
    // preferred.
    return body ? body->Owner().Position() : object->Position();
}

std::optional<Vec2> PixelOf(Vec2 worldPoint) {
    const auto camera = JX_GameCamera::Instance;
    if (!camera) return std::nullopt;
    const Vec2 screen(engine::GetDisplay().Size().width, engine::GetDisplay().Size().height);
    // The orthographic size is half the height of the view in units. On a 720 by 540 screen with
    // size 180, a unit is 540 / 360 = 1.5 pixels, so a point 100 units right of the camera is at x
    // = 360 + 150 = 510.
    const Vec2 pixel =
        screen / 2.0f + (worldPoint - Vec2(camera->GetPosition())) * screen.y / (2 * camera->GetOrthographicSize());
    // Clamping changes just those points that lie outside the screen; one exactly on the edge
    // still counts as visible.
    return glm::clamp(pixel, Vec2(), screen) == pixel ? std::optional(pixel) : std::nullopt;
}

std::string DescribeObject(const std::string& name) {
    const auto object = FindNamed(name);
    // A missing object is described, not thrown, so that a failure report can be written at any
    // moment.
    if (!object) return fmt::format("no {}", name);
    const auto logic = LogicOf(object);
    const Vec2 place = PlaceOf(object);
    return fmt::format("{} at ({:.1f}, {:.1f}){}{}", object->Name(), place.x, place.y, logic ? " is " : "",
                       logic ? engine::NameOf(logic->GetCurrentState()) : "");
}

std::string DescribeGame() {
    const auto menus = JX_MenuManager::Instance;
    return fmt::format("after {:.2f} s in scene \"{}\", state {}, {}", engine::RealTime(), engine::SceneName(),
                       menus ? engine::NameOf(menus->GetGameState()) : "none", DescribeObject("Zezo"));
}

}  // namespace playtest
