#pragma once

#include "engine/core/enum.h"

/// The pictures that the gallery shows as new, in the order of UnlockedArtGallery. Save files store the names, so
/// the small "v" of every sixth one has to stay.
ENGINE_ENUM(ExtrasUnviewedArtGalleryEvents, HasUnViewedPage0Image00, HasUnViewedPage0Image01, HasUnViewedPage0Image02,
            HasUnViewedPage0Image03, HasUnViewedPage0Image04, HasUnviewedPage0Image05, HasUnViewedPage1Image00,
            HasUnViewedPage1Image01, HasUnViewedPage1Image02, HasUnViewedPage1Image03, HasUnViewedPage1Image04,
            HasUnviewedPage1Image05, HasUnViewedPage2Image00, HasUnViewedPage2Image01, HasUnViewedPage2Image02,
            HasUnViewedPage2Image03, HasUnViewedPage2Image04, HasUnviewedPage2Image05, HasUnViewedPage3Image00,
            HasUnViewedPage3Image01, HasUnViewedPage3Image02, HasUnViewedPage3Image03, HasUnViewedPage3Image04,
            HasUnviewedPage3Image05, HasUnViewedPage4Image00, HasUnViewedPage4Image01, HasUnViewedPage4Image02,
            HasUnViewedPage4Image03, HasUnViewedPage4Image04, HasUnviewedPage4Image05, HasUnViewedPage5Image00,
            HasUnViewedPage5Image01, HasUnViewedPage5Image02, HasUnViewedPage5Image03, HasUnViewedPage5Image04,
            HasUnviewedPage5Image05, HasUnViewedPage6Image00, HasUnViewedPage6Image01, HasUnViewedPage6Image02,
            HasUnViewedPage6Image03, HasUnViewedPage6Image04, HasUnviewedPage6Image05, HasUnViewedPage7Image00,
            HasUnViewedPage7Image01, HasUnViewedPage7Image02, HasUnViewedPage7Image03, HasUnViewedPage7Image04,
            HasUnviewedPage7Image05, HasUnViewedPage8Image00, HasUnViewedPage8Image01, HasUnViewedPage8Image02,
            HasUnViewedPage8Image03, HasUnViewedPage8Image04, HasUnviewedPage8Image05);
