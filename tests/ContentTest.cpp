/*
 * Checks the bundled texts and sounds against each other, reading them through Resources without
 * starting the game. One test walks the localization files and compares the two languages key by
 * key; the other gathers the clips that the sound configurations name and holds them against the
 * files in the sound folder.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/device/Resources.h"
#include "framework/storage/ObjectJson.h"
#include "modules/audio/VNAudioConfig.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Engine;
using namespace VNCore;

// As a set, it ignores order and repeats: "{1} of {0}, {0}" yields {0} and {1}, so a translation
// may reorder them.
std::set<QString> PlaceholdersIn(const std::string& text)
{
    std::set<QString> placeholders;
    for (const auto& match : QRegularExpression(R"(\{\d+\})").globalMatch(QString::fromStdString(text)))
        placeholders.insert(match.captured());
    return placeholders;
}

TEST(Content, EveryTextIsDefinedOnceAndInEveryLanguage)
{
    std::map<std::string, std::string> fileOfKey;
    for (const std::string& file : Resources::List("Localization/General")) {
        SCOPED_TRACE(file);
        const Json languages = Resources::LoadJson(file).value();
        const Json& english = languages.at("English");
        const Json& portuguese = languages.at("Portuguese");
        EXPECT_EQ(languages.size(), 2);
        // With equal sizes, finding each English key below also rules out keys that only
        // Portuguese has.
        EXPECT_EQ(english.size(), portuguese.size());

        for (const auto& [key, text] : english.items()) {
            // emplace keeps the first file stored for a key, so a key met again in a second file
            // yields the first one's name and fails.
            EXPECT_EQ(fileOfKey.emplace(key, file).first->second, file) << key;
            const std::string translation = portuguese.value(key, "");
            EXPECT_NE(translation, "") << key;
            EXPECT_EQ(PlaceholdersIn(translation), PlaceholdersIn(text)) << key;
        }
    }
    // Without files the loop above would check nothing and pass.
    EXPECT_FALSE(fileOfKey.empty());
}

TEST(Content, EverySoundFileBelongsToASoundAndOnlyMusicLoops)
{
    const AudioMixer mixer(Resources::LoadJson("VNAudio/Mixer").value().at("mixerGroups"));
    std::vector<std::string> clips;
    for (const std::string& file : Resources::List("VNAudio")) {
        for (const VNAudioConfigEntry& sound :
             FromJson<VNAudioConfig>(Resources::LoadJson(file).value()).audioEntries) {
            EXPECT_TRUE(mixer.HasGroup(sound.audioGroup)) << sound.soundName;
            // Fails both ways: for music that does not loop and for a loop outside Music.
            EXPECT_EQ(sound.isLoop, sound.audioGroup == "Music") << sound.soundName;
            clips.insert(clips.end(), sound.audioClips.begin(), sound.audioClips.end());
        }
    }

    // Duplicates stay in, so a clip named twice lengthens the list and breaks the match.
    std::ranges::sort(clips);
    EXPECT_EQ(clips, Resources::List("Sounds"));
    for (const std::string& clip : clips)
        EXPECT_TRUE(AudioClip::Load(clip)) << clip;
}

} // namespace
