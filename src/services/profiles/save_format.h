#pragma once

#include "services/profiles/meta_profile.h"
#include "services/profiles/profile.h"
#include "services/profiles/save_file.h"

// Reading stores every value that is sound, and answers false when the file is corrupted: when a required element is
// missing, or when a known one does not hold a value of its type. Order does not matter, and of two equal elements the
// later one holds.

SaveFile SaveProfileStuff(const JX_Profile& profile);
/// The profile stops being empty if the file gives it a name.
bool LoadProfileStuff(const SaveFile& file, JX_Profile& profile);

SaveFile SaveMetaProfileStuff(const MetaProfile& meta);
bool LoadMetaProfileStuff(const SaveFile& file, MetaProfile& meta);
