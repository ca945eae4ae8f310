#pragma once

#include <string_view>
#include <vector>

#include "bake/audio/signal.h"

namespace bake {

struct Note {
    double start = 0;   // seconds
    double length = 0;  // seconds
    int key = 60;       // MIDI numbering: 60 is middle C
    int velocity = 90;  // 1 to 127
};

/// One of the sound font's sampled instruments.
class Instrument {
public:
    /// Takes one of the names in docs/sound-and-text.md or a General MIDI program number from 0. Throws on any other.
    explicit Instrument(std::string_view name);

    /// The notes in dry stereo, until the last has rung out.
    Signal Play(const std::vector<Note>& notes) const;

private:
    int bank = 0;
    int program = 0;
};

}  // namespace bake
