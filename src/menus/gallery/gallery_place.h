#pragma once

#include <string>

#include <fmt/format.h>

inline constexpr int kGalleryPages = 9;
inline constexpr int kPicturesPerPage = 6;

/// Where a picture hangs in the gallery.
struct GalleryPlace {
    /// Of its title's element, and of that title's text.
    std::string Name() const { return fmt::format("Page{}Image{}", page, slot); }
    /// Its value among the profile's unlocked pictures, and among the unviewed ones.
    int Index() const { return page * kPicturesPerPage + slot; }

    int page = 0;
    int slot = 0;
};
