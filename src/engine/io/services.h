#pragma once

#include <cstdint>
#include <random>

namespace engine {

class AudioDevice;
class Display;
class Files;
class InputSource;
class MediaDecoder;
class System;

class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since start-up.
    virtual double Now() const = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t Next() = 0;
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : generator(seed) {}
    std::uint32_t Next() override { return static_cast<std::uint32_t>(generator()); }

private:
    std::mt19937 generator;
};

/// Time, chance and the outside world, as a World is given them. All must outlive it.
struct Services {
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    InputSource* input = nullptr;
    Display* display = nullptr;
    Files* files = nullptr;
    System* system = nullptr;
    AudioDevice* audio = nullptr;
    const MediaDecoder* media = nullptr;
};

}  // namespace engine
