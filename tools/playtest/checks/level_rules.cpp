/*
 * Checks each JX_LogicZezo, in scenes and templates alike, for the animation clips that its poses
 * name and for a fixed list of sounds.
 */
#include "engine/graphics/multi_atlas_sprite.h"
#include "level/zezo/logic_zezo.h"
#include "playtest/checks/audit.h"
#include "playtest/checks/rules.h"
#include "services/audio/audio_component.h"

namespace playtest {
namespace {

void CheckClips(Audit& audit, const Subject& subject, const JX_LogicZezo& zezo) {
    const Ref<Object> picture = zezo.Owner().FindChild("ZezoSprite");
    const auto sprite = picture ? picture->GetComponent<engine::MultiAtlasSprite>() : nullptr;
    // Without an atlas no clip can be looked up, so this single finding replaces one for every
    // pose.
    if (!sprite || !sprite->GetAtlas()) return audit.Report(subject, zezo, "has no ZezoSprite with an atlas");

    for (const ZezoPose& pose : zezo.Poses()) {
        // A pose may name no clip, and then there is nothing to look for.
        if (pose.clip.empty()) continue;
        const std::optional<int> clip = sprite->GetAtlas()->FindClip(pose.clip);
        // Only a clip that exists can be tested for looping. An awaited pose ends when its clip
        // does, so a looping clip would hold it for good.
        if (!clip) {
            audit.Report(subject, zezo, fmt::format("lacks the clip {}", pose.clip));
        } else if (sprite->GetAtlas()->clips[*clip].loops && pose.timing == ZezoPose::Timing::Awaited) {
            audit.Report(subject, zezo,
                         fmt::format("would never leave {}: {} loops", engine::NameOf(pose.state), pose.clip));
        }
    }
}

void CheckSounds(Audit& audit, const Subject& subject, const JX_LogicZezo& zezo) {
    const auto sounds = zezo.Owner().GetComponents<JX_AudioComponent>();
    // Names must match in full, capitals included: "Zezo_Crash" would not count as "Zezo_crash".
    // Each missing sound is a finding of its own.
    for (const auto name : {"Zezo_Salto", "Zezo_Land", "Zezo_crash", "Zezo_Die", "Teleport", "ZEZO_SNEEZE"}) {
        if (std::ranges::none_of(sounds, [&](auto sound) { return sound->clipName == name; })) {
            audit.Report(subject, zezo, fmt::format("lacks the sound {}", name));
        }
    }
}

}  // namespace

void CheckZezosHaveClipsAndSounds(Audit& audit) {
    for (const Subject& subject : audit.subjects) {
        // A subject may hold several or none; each is checked by itself, and missing clips do not
        // keep its sounds from being checked.
        for (const auto zezo : subject.All<JX_LogicZezo>()) {
            CheckClips(audit, subject, *zezo);
            CheckSounds(audit, subject, *zezo);
        }
    }
}

}  // namespace playtest
