// Feeds arbitrary bytes to the readers of a profile and of the meta profile, plain and encrypted. Whatever they accept
// must come back unchanged from a save and a second reading.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/profiles/save_format.h"

namespace {

constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";

template <class Stuff>
void CheckRoundTrip(const SaveFile& file, bool (*load)(const SaveFile&, Stuff&), SaveFile (*save)(const Stuff&)) {
    Stuff first;
    if (!load(file, first)) return;
    const SaveFile saved = save(first);
    Stuff second;
    if (!load(SaveFile::Parse(saved.EncryptXML(kKey), kKey), second)) std::abort();
    if (save(second).PlainXML() != saved.PlainXML()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const SaveFile& file : {SaveFile::Parse(bytes, std::nullopt), SaveFile::Parse(bytes, kKey)}) {
        CheckRoundTrip<JX_Profile>(file, LoadProfileStuff, SaveProfileStuff);
        CheckRoundTrip<MetaProfile>(file, LoadMetaProfileStuff, SaveMetaProfileStuff);
    }
    return 0;
}
