#pragma once

#include "engine/core/enum.h"

/// The gallery's pictures: nine pages of six. Save files store the names.
ENGINE_ENUM(UnlockedArtGallery, HasUnlockedPage0Image00, HasUnlockedPage0Image01, HasUnlockedPage0Image02,
            HasUnlockedPage0Image03, HasUnlockedPage0Image04, HasUnlockedPage0Image05, HasUnlockedPage1Image00,
            HasUnlockedPage1Image01, HasUnlockedPage1Image02, HasUnlockedPage1Image03, HasUnlockedPage1Image04,
            HasUnlockedPage1Image05, HasUnlockedPage2Image00, HasUnlockedPage2Image01, HasUnlockedPage2Image02,
            HasUnlockedPage2Image03, HasUnlockedPage2Image04, HasUnlockedPage2Image05, HasUnlockedPage3Image00,
            HasUnlockedPage3Image01, HasUnlockedPage3Image02, HasUnlockedPage3Image03, HasUnlockedPage3Image04,
            HasUnlockedPage3Image05, HasUnlockedPage4Image00, HasUnlockedPage4Image01, HasUnlockedPage4Image02,
            HasUnlockedPage4Image03, HasUnlockedPage4Image04, HasUnlockedPage4Image05, HasUnlockedPage5Image00,
            HasUnlockedPage5Image01, HasUnlockedPage5Image02, HasUnlockedPage5Image03, HasUnlockedPage5Image04,
            HasUnlockedPage5Image05, HasUnlockedPage6Image00, HasUnlockedPage6Image01, HasUnlockedPage6Image02,
            HasUnlockedPage6Image03, HasUnlockedPage6Image04, HasUnlockedPage6Image05, HasUnlockedPage7Image00,
            HasUnlockedPage7Image01, HasUnlockedPage7Image02, HasUnlockedPage7Image03, HasUnlockedPage7Image04,
            HasUnlockedPage7Image05, HasUnlockedPage8Image00, HasUnlockedPage8Image01, HasUnlockedPage8Image02,
            HasUnlockedPage8Image03, HasUnlockedPage8Image04, HasUnlockedPage8Image05);
