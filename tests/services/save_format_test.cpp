/*
 * Checks the translation between a profile and its file. Bytes go through SaveFile::Parse and
 * LoadProfileStuff into a profile, and SaveProfileStuff turns it back into plain or encrypted XML.
 * One complete document serves as the model: tests change a single piece of it and expect either
 * the same profile or a refusal. The openssl command serves as an independent reference for the
 * cipher, so it must be installed along with a shell.
 */
#include "services/profiles/save_format.h"

#include <cstdio>
#include <locale>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "services/profiles/cipher.h"

namespace {

constexpr std::string_view kKey = "81947026519380574196205837146092";

// Matches the writer's output byte for byte, including element order, indentation and the final
// line break. An element added to the format has to be added here too.
const std::string kPlain = R"(<?xml version="1.0" encoding="utf-8"?>
<profile>
  <name>&lt;Ёж&amp;墨&gt;</name>
  <language>German</language>
  <newsongs>False</newsongs>
  <hudmode>AccelerometerWithJump</hudmode>
  <songvolume>0.25</songvolume>
  <mouse_sensibility>0.1</mouse_sensibility>
  <fxvolume>1</fxvolume>
  <voicevolume>0.75</voicevolume>
  <level>305</level>
  <lastlevelplayed>102</lastlevelplayed>
  <challengemodeactivated>True</challengemodeactivated>
  <timeplayed>1234.5</timeplayed>
  <selectedbrushmanagercolor>Green</selectedbrushmanagercolor>
  <width>1280</width>
  <height>720</height>
  <fullscreen>False</fullscreen>
  <event>UnlockAchievement_PACIFIST</event>
  <event>GetBlueColor</event>
  <challengelevelcleared>109</challengelevelcleared>
  <unlocked_minigame>HasUnlockedMinigame2</unlocked_minigame>
  <unlocked_artgallery>HasUnlockedPage8Image05</unlocked_artgallery>
  <unviewed_minigame>HasUnViewedMinigame5</unviewed_minigame>
  <unviewed_artgallery>HasUnviewedPage3Image05</unviewed_artgallery>
  <unviewed_settings>HasViewedOldSongs</unviewed_settings>
  <crawlaggar>1</crawlaggar>
  <crawlaggarTrophy>oro</crawlaggarTrophy>
  <vaccumore>2</vaccumore>
  <vaccumoreTrophy>plata</vaccumoreTrophy>
  <shyphonith>3</shyphonith>
  <shyphonithTrophy>bronce</shyphonithTrophy>
  <klimeth>12345</klimeth>
  <klimethTrophy>A</klimethTrophy>
  <custodiss>5</custodiss>
  <custodissTrophy>A</custodissTrophy>
</profile>
)";

std::optional<JX_Profile> Load(std::string_view bytes, std::optional<std::string_view> key = kKey) {
    JX_Profile profile;
    // Gives nullopt for a refused file, so a test can check for refusal or compare whole profiles
    // with the same call.
    return LoadProfileStuff(SaveFile::Parse(bytes, key), profile) ? std::optional(profile) : std::nullopt;
}

std::string Edited(std::string_view from, std::string_view to) {
    // Changes the first match only. The text must occur, since replace throws when find returns
    // npos.
    return std::string(kPlain).replace(kPlain.find(from), from.size(), to);
}

std::string Openssl(std::string_view direction, std::string_view input) {
    std::string hexKey;
    for (const char byte : kKey) hexKey += fmt::format("{:02x}", byte);
    // printf %s adds no line break, which would alter the ciphertext. The input sits in single
    // quotes and so must not contain one.
    const std::string command =
        fmt::format("printf %s '{}' | openssl enc {} -aes-256-ecb -K {}", input, direction, hexKey);
    FILE* pipe = popen(command.c_str(), "r");
    // Room for 16384 bytes; longer output would be cut off.
    std::string output(1 << 14, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), pipe));
    EXPECT_EQ(pclose(pipe), 0);
    return output;
}

// Under this locale a stream prints 1234.5 as 1.234,5, so reading or writing that picks up the
// global locale spoils the comparison.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(SaveFormat, WritesBackExactlyWhatItReadInAnyLocale) {
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // value_or keeps a failed load from dereferencing nothing, so the old locale is still restored
    // and the checks report the failure.
    const JX_Profile profile = Load(kPlain).value_or(JX_Profile());
    const std::string written = SaveProfileStuff(profile).PlainXML();
    std::locale::global(before);

    EXPECT_EQ(written, kPlain);
    EXPECT_EQ(profile.name, "<Ёж&墨>");
    EXPECT_EQ(std::tuple(profile.songVolume, profile.fxVolume, profile.voiceVolume), std::tuple(0.25f, 1.f, 0.75f));
    EXPECT_EQ(std::tuple(profile.level, profile.lastLevelPlayed, profile.timePlayed), std::tuple(305, 102, 1234.5f));
    // Page 3, image 5 has the number 3 * 6 + 5 = 23.
    EXPECT_TRUE(profile.mExtrasUnviewedArtGallery.Has(static_cast<ExtrasUnviewedArtGalleryEvents>(3 * 6 + 5)));
}

TEST(SaveFormat, EncryptsAsOpensslDoes) {
    std::string inner = kPlain.substr(0, kPlain.find("\n</profile>")).substr(kPlain.find("<name>"));
    // The encrypted form has no line breaks or indentation between elements, so each break and its
    // two blanks are removed before comparing.
    for (std::size_t at; (at = inner.find("\n  ")) != std::string::npos;) inner.erase(at, 3);
    const auto wrap = [](const std::string& text) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<profile>" + text + "</profile>\n";
    };

    // ECB uses no salt or initialization vector, so equal input and key give equal bytes and the
    // two outputs can be compared directly.
    EXPECT_EQ(SaveProfileStuff(*Load(kPlain)).EncryptXML(kKey), wrap(Openssl("-e -a -A", inner)));
    EXPECT_EQ(Openssl("-d -a -A", cipher::Encrypt(inner, kKey)), inner);
    EXPECT_EQ(Load(wrap(Openssl("-e -a", inner))), Load(kPlain)) << "Base64 in lines";
}

TEST(SaveFormat, ToleratesWhatDoesNoHarm) {
    // Each edit still loads as the unchanged document. Of two levels the last one counts, so 305
    // replaces 7, a repeated event changes nothing, and a missing trophy reads as A.
    const std::pair<std::string_view, std::string_view> edits[] = {
        {"<level>", "<level>7</level><!-- the last one holds --><unknown/><level>"},
        {"<crawlaggar>", "<event>GetBlueColor</event><crawlaggar kind='snail'>"},
        {"<klimethTrophy>A</klimethTrophy>", ""},
        {"<level>", "<wrapped><level>7</level></wrapped><level>"},
    };
    for (const auto& [from, to] : edits) EXPECT_EQ(Load(Edited(from, to)), Load(kPlain)) << to;

    JX_Profile blank = *Load(kPlain);
    // A parser that drops text made only of blanks would lose this name.
    blank.name = " ";
    EXPECT_EQ(Load(SaveProfileStuff(blank).EncryptXML(kKey)), blank);
}

TEST(SaveFormat, ABadValueIsCorruption) {
    // Each edit spoils one value in an otherwise good file, so that value must be the reason for
    // refusal. Several sit just past a limit, such as level 601 and a name of 16 letters.
    const std::pair<std::string_view, std::string_view> edits[] = {
        {"<hudmode>AccelerometerWithJump</hudmode>", ""},
        {"&lt;Ёж&amp;墨&gt;", ""},
        {"Ёж", "\xff\xfe"},
        {"German", "Deutsch"},
        {"German", "Error"},
        {"GetBlueColor", "getbluecolor"},
        {">True<", ">Yes<"},
        {">305<", ">305x<"},
        {">305<", ">3.5<"},
        {">305<", ">99999999999<"},
        {">0.25<", ">0,25<"},
        {">0.25<", ">nan<"},
        {">1280<", ">inf<"},
        {">1234.5<", ">1e60<"},
        // Values that the game could never have written.
        {"&lt;Ёж&amp;墨&gt;", "Sixteen letters!"},
        {">305<", ">-1<"},
        {">305<", ">601<"},
        {">102<", ">-101<"},
        {">0.25<", ">1.5<"},
        {">0.1<", ">-0.1<"},
        {">1234.5<", ">-1<"},
        {">1280<", ">-1280<"},
        {">720<", ">100000<"},
        {">109<", ">-109<"},
        {">12345<", ">-4<"},
        {">oro<", ">a trophy of gold<"},
    };
    for (const auto& [from, to] : edits) EXPECT_FALSE(Load(Edited(from, to))) << from << " as " << to;
}

TEST(SaveFormat, KeepsEveryValueThatTheGameWrites) {
    // These sit at the edge of what is allowed. The name has 15 characters but 27 bytes in UTF-8,
    // so its length must be counted in characters.
    const std::pair<std::string_view, std::string_view> edits[] = {
        {"&lt;Ёж&amp;墨&gt;", "Fifteen 墨墨墨 𝄞𝄞!"},
        {">305<", ">600<"},
        {">102<", ">0<"},
        {">0.25<", ">0<"},
        {">0.1<", ">1<"},
        {">1234.5<", ">0<"},
        {">12345<", ">2147483647<"},
    };
    for (const auto& [from, to] : edits) EXPECT_TRUE(Load(Edited(from, to))) << from << " as " << to;
}

TEST(SaveFormat, ADamagedFileIsCorruption) {
    const std::string encrypted = SaveProfileStuff(*Load(kPlain)).EncryptXML(kKey);
    for (const std::string& whole : {kPlain, encrypted}) {
        // The last byte is only a line break.
        for (std::size_t size = 0; size < whole.size() - 1; ++size) ASSERT_FALSE(Load(whole.substr(0, size))) << size;
    }
    EXPECT_TRUE(Load(encrypted));
    EXPECT_FALSE(Load(encrypted, "00000000000000000000000000000000"));
    EXPECT_FALSE(Load(encrypted, std::nullopt));
    for (const char* garbage : {"\x01\xfe junk", "<profile/>", "<profile>!!</profile>", "<profile>QUJD</profile>"}) {
        EXPECT_FALSE(Load(garbage)) << garbage;
    }
}

TEST(SaveFormat, NestingDeeperThanASaveIsCorruption) {
    constexpr int kDepth = 200'000;
    std::string nested;
    for (int level = 0; level < kDepth; ++level) nested += "<a>";
    for (int level = 0; level < kDepth; ++level) nested += "</a>";
    // Unknown elements are otherwise ignored, so in this complete profile the depth alone must
    // cause the refusal.
    const std::string buried = Edited("<custodiss>", nested + "<custodiss>");
    const std::size_t first = buried.find("<name>");
    const std::string inner = buried.substr(first, buried.find("\n</profile>") - first);

    const std::string files[] = {
        "<profile>" + nested + "</profile>",
        buried,
        "<profile>" + cipher::Encrypt(inner, kKey) + "</profile>",
    };
    // The nesting alone is 1.4 million characters, so a failure message shows just the first 40.
    for (const std::string& file : files) EXPECT_FALSE(Load(file)) << file.substr(0, 40);
}

}  // namespace
