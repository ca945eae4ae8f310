#include "playtest/checks/placing.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/scene.h"
#include "framework/boot/level_loader.h"
#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"
#include "framework/world/game_world_manager.h"
#include "hud/elements/hud_element.h"
#include "level/story/story_telling_text_display.h"
#include "level/zezo/logic_zezo.h"
#include "menus/menu_manager.h"
#include "playtest/checks/audit.h"
#include "playtest/checks/rules.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/start.h"
#include "scenery/cutscenes/narrated_cut_scene.h"
#include "scenery/signs/text_display.h"
#include "services/profiles/unlocked_art_gallery.h"
#include "services/profiles/unlocked_minigames.h"
#include "services/text/text_manager.h"
#include "terrain/physics/physics_character.h"

namespace playtest {
namespace {

/// A wide phone, the 4:3 of one room, and a wide monitor.
constexpr engine::Resolution kSizes[] = {{800, 480}, {1024, 768}, {1680, 720}};
/// Long enough for a menu page to glide in and its texts to be written.
constexpr float kSettleSeconds = 1.2f;
/// Few frames are enough for that.
constexpr int kFps = 15;

using PixelBox = std::pair<Vec2, Vec2>;

bool IsShown(const Object& object) {
    for (Ref<const Object> each = &object; each; each = each->Parent()) {
        if (!each->IsActive()) return false;
    }
    return true;
}

/// One of the game camera's own, which draw to the screen.
Ref<engine::Camera> CameraOf(const Object& object) {
    Object& cameras = JX_GameCamera::Instance->Owner();
    for (const auto camera : cameras.GetComponentsInChildren<engine::Camera>()) {
        if (!camera->target && camera->Shows(object.GetLayer())) return camera;
    }
    return nullptr;
}

/// A box in world units as the camera puts it on the screen.
PixelBox OnScreen(const engine::Camera& camera, const engine::Bounds& box) {
    const Vec2 corner1 = camera.WorldToScreen(box.min);
    const Vec2 corner2 = camera.WorldToScreen(box.max);
    return {glm::min(corner1, corner2), glm::max(corner1, corner2)};
}

bool Holds(const PixelBox& outer, const PixelBox& inner) {
    constexpr float kSlack = 0.5f;  // pixels, for rounding
    return glm::all(glm::greaterThanEqual(inner.first, outer.first - kSlack)) &&
           glm::all(glm::lessThanEqual(inner.second, outer.second + kSlack));
}

/// The picture that a caption is written on: of those of its HUD element that show, the smallest under its middle.
std::optional<engine::Bounds> BoxOf(const Object& text) {
    Ref<const Object> element = &text;
    while (element && !element->GetComponent<JX_HudElement>()) element = element->Parent();
    if (!element) return std::nullopt;
    const Vec2 middle(text.Position());
    std::optional<engine::Bounds> smallest;
    const auto area = [](const engine::Bounds& box) { return box.Size().x * box.Size().y; };
    element->VisitTree([&](const Object& part) {
        const auto picture = part.GetComponent<engine::MeshRenderer>();
        if (!picture || !picture->IsEnabled() || !IsShown(part)) return;
        const engine::Bounds box = picture->WorldBounds();
        if (box.Contains(middle) && (!smallest || area(box) < area(*smallest))) smallest = box;
    });
    return smallest;
}

/// Puts the Zezo where an object is, and the camera on the Zezo as in that object's room.
void FrameRoomOf(const Object& object) {
    JX_ScreenManager& rooms = *JX_ScreenManager::Instance;
    JX_GameWorldManager::Instance->GetZezo()->GetZezoPhysics()->SetPositionWithoutDetectingCollisions(
        object.Position());
    rooms.SetScreenWithoutTransition(rooms.CalculateScreenByPosition(object.Position(), true));
}

struct Placer {
    engine::Resolution size;
    std::vector<std::string>& findings;

    void Place(engine::TextMesh& mesh, std::string_view what, bool inItsBox) const {
        if (mesh.Text().empty()) return;
        const auto camera = CameraOf(mesh.Owner());
        if (!camera) return;
        const Vec2 screen(camera->PixelViewport().width, camera->PixelViewport().height);
        const PixelBox ink = OnScreen(*camera, mesh.InkBounds().Transformed(mesh.Owner().WorldMatrix()));
        const auto report = [&](std::string_view where) {
            std::string words = mesh.Text();
            std::ranges::replace(words, '\n', '/');
            findings.push_back(fmt::format("{} in {} at {}×{}: \"{}\" reaches outside {}", what,
                                           engine::NameOf(JX_TextManager::Instance->GetSelectedLanguage()), size.width,
                                           size.height, words, where));
        };
        if (!Holds({Vec2(camera->PixelViewport().x, camera->PixelViewport().y), screen}, ink)) report("the view");
        const auto box = inItsBox ? BoxOf(mesh.Owner()) : std::nullopt;
        if (box && !Holds(OnScreen(*camera, *box), ink)) report("its box");
    }

    /// Every sign as it shows when the Zezo stands below it.
    void PlaceSigns(std::string_view scene) const {
        for (const auto sign : engine::FindComponents<JX_TextDisplay>()) {
            const auto mesh = sign->Owner().GetComponentInChildren<engine::TextMesh>();
            if (!mesh || !IsShown(sign->Owner())) continue;
            FrameRoomOf(sign->Owner());
            Place(*mesh, fmt::format("scene \"{}\": sign \"{}\"", scene, sign->Name()), false);
        }
    }

    /// Every text of each cut-scene's story, in each of its lines. A story told in a level is framed as its room.
    void PlaceStories(std::string_view scene, bool isLevel) const {
        JX_TextManager& texts = *JX_TextManager::Instance;
        for (const auto story : engine::FindComponents<NarratedCutScene>()) {
            const std::string pack = FieldOf<std::string>(*story, "storyTellingTextPackId")
                                         .value_or(FieldOf<std::string>(*story, "currentTextPackId").value_or(""));
            if (pack.empty() || !IsShown(story->Owner())) continue;
            texts.LoadTextPack(pack);
            if (isLevel) FrameRoomOf(story->Owner());
            for (const auto line : story->GetComponentsInChildren<JX_StoryTellingTextDisplay>()) {
                for (int index = 0; index < texts.GetNumberOfTextInPack(pack); ++index) {
                    line->SetText(texts.GetText(pack, index));
                    line->ForceShow();
                    Place(*line->GetComponent<engine::TextMesh>(),
                          fmt::format("scene \"{}\": line \"{}\" of pack \"{}\"", scene, line->Name(), pack), false);
                }
                line->ForceHide();
            }
        }
    }

    /// Every text of the HUD that shows now.
    void PlaceHudTexts(std::string_view screen) const {
        const engine::Layer hud("Hud");
        for (const auto mesh : engine::FindComponents<engine::TextMesh>()) {
            if (mesh->IsEnabled() && IsShown(mesh->Owner()) && mesh->Owner().GetLayer() == hud)
                Place(*mesh, fmt::format("{}: \"{}\"", screen, mesh->Owner().Name()), true);
        }
    }
};

std::vector<Language> Languages() {
    std::vector<Language> languages;
    for (const Language language : engine::EnumValues<Language>()) {
        if (language != Language::Error) languages.push_back(language);
    }
    return languages;
}

void ChooseLanguage(Player& player, Language language) {
    JX_TextManager::Instance->SetHasUnlockedInternetLanguage(true);
    JX_TextManager::Instance->SetSelectedLanguage(language);
    player.Step();
}

bool IsLevel() {
    const auto loader = engine::FindComponent<JX_LevelLoader>();
    return !loader || loader->startingGameState == GameState::Playing;
}

/// A level's signs rewrite themselves in each language; its screens are placed with the menus'.
void PlaceLevel(Player& player, const Placer& placer, const std::string& scene) {
    for (const Language language : Languages()) {
        ChooseLanguage(player, language);
        placer.PlaceSigns(scene);
        placer.PlaceStories(scene, true);
    }
}

/// Any other scene shows its texts as it opens, so it opens anew in each language.
void PlaceOtherScene(Player& player, const Placer& placer, const std::string& scene) {
    for (const Language language : Languages()) {
        ChooseLanguage(player, language);
        StartScene(player, scene);
        player.Wait(kSettleSeconds);
        placer.PlaceStories(scene, false);
        placer.PlaceHudTexts(fmt::format("scene \"{}\"", scene));
    }
}

/// So that the extras show every ticket and the gallery every picture.
void OpenAllExtras() {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    for (const auto minigame : engine::EnumValues<UnlockedMinigames>()) {
        if (minigame != UnlockedMinigames::None) world.SetUnlockedMinigameHappened(minigame);
    }
    for (const auto picture : engine::EnumValues<UnlockedArtGallery>()) world.SetUnlockedArtGalleryHappened(picture);
}

/// The screens of a scene's menus, each in every language.
void PlaceScreens(Player& player, const Placer& placer, const std::string& scene) {
    for (const Language language : Languages()) {
        ChooseLanguage(player, language);
        OpenAllExtras();
        StartScene(player, scene);
        player.Wait(kSettleSeconds);
        const auto loader = engine::FindComponent<JX_LevelLoader>();
        for (const GameState state : StatesOfScene(loader->startingGameState)) {
            JX_MenuManager::Instance->SetGameState(state);
            player.Wait(kSettleSeconds);
            placer.PlaceHudTexts(fmt::format("scene \"{}\", {}", scene, engine::NameOf(state)));
        }
    }
}

}  // namespace

void CheckTextsAreInView(Options options, const std::vector<std::string>& scenes, std::vector<std::string>& findings) {
    constexpr std::string_view kScreenScenes[] = {"Menu", "SelectLevel", "World01-Level01", "Crawlaggar"};
    options.fps = kFps;
    for (const engine::Resolution size : kSizes) {
        options.size = size;
        HeadlessGame game(options);
        Player player(game);
        const Placer placer{size, findings};
        try {
            for (const std::string& scene : scenes) {
                StartScene(player, scene);
                player.Wait(kSettleSeconds);
                IsLevel() ? PlaceLevel(player, placer, scene) : PlaceOtherScene(player, placer, scene);
            }
            for (const std::string_view scene : kScreenScenes) PlaceScreens(player, placer, std::string(scene));
        } catch (const Failure& fault) {
            findings.push_back(fmt::format("placing texts at {}×{}: {}", size.width, size.height, fault.what()));
        }
    }
}

}  // namespace playtest
