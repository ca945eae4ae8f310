/*
 * Tests the download and display of an advertisement against a small HTTP server that runs in the
 * test itself. MakeSite and MakeSiteWith build the files, with one detail altered where a case
 * needs it, and Download serves them while it drives the loader until it has finished. The loader
 * is then asked whether there is something to show, or the button is looked at and tapped. The
 * server works on its own thread, and its destructor ends that thread before the files go away.
 */
#include <chrono>
#include <map>
#include <thread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "menus/links/internet_ad_loader.h"
#include "menus/menu_test.h"
#include "support/picture_files.h"

namespace {

/// Files by name. One that begins as an answer is sent as it stands.
using Site = std::map<std::string, std::string>;

/// Serves the files of the advertisement's folder on a free port of this computer.
class LoopbackServer {
public:
    // No port is given, so the system picks a free one when binding, and getsockname reads it back
    // for the host address. Without answers no thread is started: clients can connect but never
    // get a reply.
    explicit LoopbackServer(Site files, bool answers = true) : site(std::move(files)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 4) == 0 &&
                    getsockname(listener, generic, &size) == 0);
        host = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        if (!answers) return;
        thread = std::thread([this] {
            // The loop ends when accept fails, which the destructor brings about; each client is
            // closed after its answer.
            for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) Answer(client);
        });
    }
    ~LoopbackServer() {
        // The shutdown wakes the thread from accept. The listener is closed only after the join,
        // so the thread never uses a closed descriptor.
        shutdown(listener, SHUT_RDWR);
        if (thread.joinable()) thread.join();
        close(listener);
    }

    std::string host;

private:
    void Answer(int client) const {
        char request[2048] = {};
        // One byte less than the buffer is read, so the request always ends in a zero and can be
        // treated as text.
        recv(client, request, sizeof request - 1, 0);
        std::string reply = "HTTP/1.0 404 Not Found\r\n\r\n";
        for (const auto& [name, bytes] : site) {
            // The space after the name ends the path in the request line, so a longer name that
            // begins alike does not match.
            if (std::string_view(request).starts_with("GET /quillmoor_ad/computer/" + name + " ")) {
                reply = bytes.starts_with("HTTP/") ? bytes : "HTTP/1.0 200 OK\r\n\r\n" + bytes;
            }
        }
        // The flag keeps a client that has already hung up from ending the process with a signal.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    Site site;
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

class InternetAd : public MenuTest {
protected:
    static JX_InternetAdLoader& Loader() { return *JX_GameWorldManager::Instance->internetAdLoader; }

    /// A sound site, with one text of its description replaced.
    static Site MakeSite(std::string_view text = {}, std::string_view replacement = {}) {
        std::string info =
            "<ad><currentversion>3</currentversion><showad>True</showad><sizex>90</sizex><sizey>40</sizey>"
            "<positionx>0.02</positionx><positiony>0.2</positiony><alignment>TopRight</alignment>"
            "<adurl>https://example.org/offer</adurl></ad>";
        // Replaces the first occurrence only. With the default arguments an empty text is found at
        // 0 and replaced by nothing, so the description stays as it is; a text that does not occur
        // makes replace throw.
        info.replace(info.find(text), text.size(), replacement);
        const char png[] =
            "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\6\0\0\0\x1f\x15\xc4\x89"
            "\0\0\0\nIDATx\x9c\x63\0\1\0\0\5\0\1\r\n-\xb4\0\0\0\0IEND\xae\x42\x60\x82";
        // The picture contains zero bytes, so its length is given explicitly, without the
        // literal's closing zero.
        const std::string picture(png, sizeof png - 1);
        return {{"info.xml", info}, {"texture_idle.png", picture}, {"texture_push.png", picture}};
    }

    /// A sound site, with one of its files replaced.
    static Site MakeSiteWith(const std::string& name, std::string bytes) {
        Site site = MakeSite();
        site[name] = std::move(bytes);
        return site;
    }

    static void Download(Site site) {
        const LoopbackServer server(std::move(site));
        Loader().Start(server.host);
        while (Loader().IsLoading()) {
            // No game frames run during this loop, so the loader has to be updated by hand. The
            // pause leaves the server's thread time to answer.
            Loader().Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

TEST_F(InternetAd, AppearsOnceDownloadedAndOpensOnTheSecondTap) {
    Open();
    JX_HudManager::Instance->AddHudElement("InternetAdButton");
    Step();
    EXPECT_FALSE(Loader().IsLoading());
    EXPECT_FALSE(IsDrawn("InternetAdButton"));

    Download(MakeSite());
    Step();
    ASSERT_TRUE(IsDrawn("InternetAdButton"));
    EXPECT_FLOAT_EQ(Get<JX_HudElement>("InternetAdButton")->quad.width, 90);
    Tap({"InternetAdButton"});
    EXPECT_THAT(Game().OpenedAddresses(), testing::IsEmpty());
    Tap({"InternetAdButton"});
    EXPECT_THAT(Game().OpenedAddresses(), testing::ElementsAre("https://example.org/offer"));

    // The width is now 50 but the version is still 3, so the description already held must stay in
    // force.
    Download(MakeSite("90", "50"));
    EXPECT_EQ(Loader().adInfo.sizeX, 90) << "the version is no newer";
}

TEST_F(InternetAd, AnythingAmissMeansNone) {
    // The description itself is sound and only reached through a redirect, so the redirect alone
    // must be the reason for refusal.
    Site sentOn = MakeSiteWith("moved.xml", MakeSite()["info.xml"]);
    sentOn["info.xml"] = "HTTP/1.0 302 Found\r\nLocation: /quillmoor_ad/computer/moved.xml\r\n\r\n";
    const std::pair<const char*, Site> cases[] = {
        {"nothing there", {}},
        {"switched off", MakeSite("True", "False")},
        {"cut short", MakeSite("</ad>", "")},
        {"empty field", MakeSite("90", "")},
        {"no number", MakeSite("0.02", "nan")},
        {"local address", MakeSite("https://example.org", "file:///bin")},
        {"broken picture", MakeSiteWith("texture_push.png", "no picture")},
        {"picture cut short", MakeSiteWith("texture_push.png", picture_files::BlankPng(64, 64).substr(0, 45))},
        {"sent on to a plain address", sentOn},
        {"WebP picture", MakeSiteWith("texture_idle.png", picture_files::WebpHeader(16384, 16384))},
        // Decoded whole, this one crashes inside the decoder.
        {"picture of 47,000 × 47,000", MakeSiteWith("texture_idle.png", picture_files::BlankPng(47000, 47000))},
    };
    Open();
    for (const auto& [name, site] : cases) {
        // Clears what the case before has left, so that each one is judged by its own files.
        Loader().Initialize();
        Download(site);
        EXPECT_FALSE(Loader().HasToShowAdd()) << name;
    }
}

TEST_F(InternetAd, TakesPicturesNoLargerThanTheButtonNeeds) {
    // Twelve pixels to each unit of the button, up to 4096 on a side.
    const struct {
        // Replaces the width of 90, while the height stays 40. That allows 90 × 12 = 1080 by 40 ×
        // 12 = 480 pixels; a width of 900 would allow 10800 and is held to 4096.
        const char* sizeX;
        std::uint32_t width;
        std::uint32_t height;
        bool isTaken;
    } cases[] = {
        {"90", 1080, 480, true},  {"90", 1081, 480, false},  {"90", 1080, 481, false},
        {"900", 4096, 480, true}, {"900", 4097, 480, false},
    };
    Open();
    for (const auto& [sizeX, width, height, isTaken] : cases) {
        Loader().Initialize();
        Site site = MakeSite("90", sizeX);
        site["texture_push.png"] = picture_files::BlankPng(width, height);
        Download(site);
        EXPECT_EQ(Loader().HasToShowAdd(), isTaken) << width << " × " << height << " for " << sizeX;
    }
}

TEST_F(InternetAd, GivesUpOnASlowServer) {
    Open();
    const LoopbackServer server({}, /*answers=*/false);
    Loader().Start(server.host);
    // Sixteen seconds without a reply must be enough for the loader to report a timeout and stop
    // loading.
    Play("wait 16");
    EXPECT_TRUE(Loader().HasTimeouted());
    EXPECT_FALSE(Loader().IsLoading());
}

}  // namespace
