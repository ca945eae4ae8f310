/*
 * Answers the engine's requests to the desktop, mostly through SDL: the user's language, web pages
 * to open and the folders to use. Downloads are passed on to StartHttpDownload. Memory that SDL
 * hands over is put into an SdlOwned at once, so it is freed on each way out.
 */
#include "platform/desktop_system.h"

#include <algorithm>
#include <map>

#include <SDL.h>

#include "engine/core/log.h"
#include "platform/http_download.h"

namespace platform {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

// Copies the text before SDL's memory is freed; null becomes an empty string.
std::string TakeText(char* text) {
    const SdlOwned<char> owned(text, SDL_free);
    return owned ? owned.get() : "";
}

}  // namespace

std::string DesktopSystem::Language() const {
    static const std::map<std::string, std::string> kNames{{"ca", "Catalan"},  {"de", "German"},   {"es", "Spanish"},
                                                           {"fr", "French"},   {"gl", "Galician"}, {"it", "Italian"},
                                                           {"ja", "Japanese"}, {"ko", "Korean"},   {"pl", "Polish"},
                                                           {"ru", "Russian"},  {"zh", "Chinese"}};
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL lists locales by preference and ends the list with a null language. Only the first is
    // looked up, so Portuguese before Spanish still gives English.
    const auto name = locales && locales->language ? kNames.find(locales->language) : kNames.end();
    return name == kNames.end() ? "English" : name->second;
}

void DesktopSystem::OpenAddress(const std::string& address) {
    if (!engine::IsWebAddress(address)) {
        engine::LogWarning("not opening \"{}\": it is not a web address", address);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        engine::LogWarning("cannot open {}: {}", address, SDL_GetError());
    }
}

std::unique_ptr<engine::Download> DesktopSystem::StartDownload(const std::string& address) {
    return StartHttpDownload(address);
}

std::string UserFolder(const char* application) {
    // SDL creates this folder if need be, and the path ends in a separator.
    return TakeText(SDL_GetPrefPath("", application));
}

std::string ProgramFolder() {
    return TakeText(SDL_GetBasePath());
}

}  // namespace platform
