/*
 * Loads sounds and a mixer from JSON resources, then plays, pauses and stops copies of those
 * sounds on pooled players. The play calls come down to Play, which asks CanPlaySound and then has
 * CreateAndPlaySound pick a clip, take a player and list the new handle in activeSounds. Pause,
 * resume and stop start from that list: Command finds the handle there and calls its player. A
 * stop comes back through two events: the handle's OnStop takes it off the list, and the player's
 * OnSoundStop returns the player to the pool. Initialize fills the sound table and the mixer that
 * the rest read.
 */
#include "modules/audio/VNAudio.h"

#include "engine/core/Random.h"
#include "engine/device/Resources.h"
#include "framework/instances/VNInstanceManager.h"
#include "framework/logging/VNDebug.h"
#include "framework/storage/ObjectJson.h"
#include "modules/VNApp.h"

#include <set>

namespace VNCore {
namespace {

constexpr auto LogSource = "VNAudio";
constexpr auto COULD_NOT_FIND_AUDIO_MIXER_ERROR = "VNAudio: Could not find the specified audio mixer group";
constexpr auto CONFIG_IS_NULL_ERROR = "VNAudio: config to be added is null";
constexpr auto NO_AUDIO_ENTRY_TO_BE_ADDED_ERROR = "VNAudio: there is no audio entry to be added.";
constexpr auto ALREADY_HAVE_THIS_CONFIG_LOG = "VNAudio already have this audio config: {0}";

AudioHandle InvalidHandle()
{
    // A new handle on each call, so listeners that one caller adds do not reach another. It is
    // never listed in activeSounds, so a command on it ends in a warning.
    return std::make_shared<VNAudioHandle>();
}

// Picks a value between Min and Max, or gives Max when they are no more than 0.01 apart. {0.8,
// 1.2} is drawn at random, while {1, 1.005} gives 1.005. A reversed {1.2, 0.8} logs a failed
// assertion and then gives 0.8, since its width of -0.4 is below the limit.
float Draw(FloatRange range)
{
    constexpr float NarrowestRange = 0.01f;
    VNDebug::Assert(range.Min <= range.Max);
    return range.Max - range.Min > NarrowestRange ? Random::Range(range.Min, range.Max) : range.Max;
}

// Both ways into the sound table pass through here; an entry without a group is logged and left
// out.
bool CheckHasGroup(const VNAudioConfigEntry& entry)
{
    VNDebug::Assert(!entry.audioGroup.empty(), entry.soundName + " entry audioGroup can't be null.", LogSource);
    return !entry.audioGroup.empty();
}

} // namespace

// Like Pause and Stop, goes through the manager, which knows the player. shared_from_this needs a
// handle that a shared_ptr owns, as those from make_shared are.
void VNAudioHandle::Resume()
{
    VNApp::Audio()->ResumeSound(shared_from_this());
}

void VNAudioHandle::Pause()
{
    VNApp::Audio()->PauseSound(shared_from_this());
}

void VNAudioHandle::Stop()
{
    VNApp::Audio()->StopSound(shared_from_this());
}

void VNAudio::Initialize()
{
    std::vector<Json> resources;
    // Each resource is read once and then scanned by both loaders. One that yields no JSON becomes
    // an empty object and so adds nothing.
    for (const std::string& path : Resources::List("VNAudio"))
        resources.push_back(Resources::LoadJson(path).value_or(Json::object()));

    LoadMixer(resources);
    LoadSounds(resources);
    initialized = true;
}

// Gathers mixer groups and snapshots from all resources. Of two snapshots with the same name the
// later one wins; of several mixers the first is used, after a logged assertion.
void VNAudio::LoadMixer(const std::vector<Json>& resources)
{
    std::vector<Json> mixers;
    snapshots.clear();
    for (const Json& resource : resources) {
        if (resource.contains("mixerGroups"))
            mixers.push_back(resource["mixerGroups"]);
        for (const auto& [name, snapshot] : FromJson<decltype(snapshots)>(resource.value("snapshotEntries", Json())))
            snapshots[name] = snapshot;
    }

    VNDebug::Assert(!mixers.empty(), "[VNAudio]: Could not find a mixer on Resources/VNAudio/Mixer", LogSource);
    VNDebug::Assert(mixers.size() <= 1, "[VNAudio]: More than one mixer on VNAudio folder", LogSource);
    // With no mixer found, one is still made from an empty object, so the pointer is set from here
    // on.
    mixer = std::make_shared<AudioMixer>(mixers.empty() ? Json::object() : mixers.front());
}

// Rebuilds the sound table from the resources. A later entry with the same name replaces an
// earlier one, unlike in AddCustomConfig, where the first one stays.
void VNAudio::LoadSounds(const std::vector<Json>& resources)
{
    std::set<std::string> groups;
    config.clear();
    for (const Json& resource : resources) {
        for (const VNAudioConfigEntry& entry : FromJson<VNAudioConfig>(resource).audioEntries) {
            if (CheckHasGroup(entry)) {
                config[entry.soundName] = entry;
                groups.insert(entry.audioGroup);
            }
        }
    }
    // One idle player for each distinct group: five sounds spread over two groups ask for two
    // players.
    Prewarm(int(groups.size()));
}

// Stops the sounds before the pool and the tables are cleared, so that handles change state and
// listeners hear OnStop while the manager still has its data.
void VNAudio::Shutdown()
{
    // A separate list is needed because each stop erases its entry from activeSounds, which would
    // upset a loop over that.
    std::vector<AudioHandle> newestFirst;
    for (const ActiveSound& sound : activeSounds)
        newestFirst.insert(newestFirst.begin(), sound.handle);
    CommandAll(newestFirst, &VNAudioPlayer::Stop);

    activeSounds.clear();
    audioSources.Clear();
    activeCooldowns.clear();
    config.clear();
    clips.clear();
    snapshots.clear();
    initialized = false;
}

void VNAudio::AddCustomConfig(const VNAudioConfig* customConfig)
{
    if (!customConfig)
        return VNDebug::LogError(CONFIG_IS_NULL_ERROR, LogSource);
    VNDebug::Assert(!customConfig->audioEntries.empty(), NO_AUDIO_ENTRY_TO_BE_ADDED_ERROR, LogSource);

    // Taken by value, since the group may be blanked below while the caller's config is const.
    for (VNAudioConfigEntry entry : customConfig->audioEntries) {
        if (config.contains(entry.soundName)) {
            VNDebug::Log(fmt::format(ALREADY_HAVE_THIS_CONFIG_LOG, entry.soundName), LogSource);
        } else if (CheckHasGroup(entry)) {
            if (!mixer || !mixer->HasGroup(entry.audioGroup)) {
                VNDebug::LogError(COULD_NOT_FIND_AUDIO_MIXER_ERROR, LogSource);
                // An unknown group does not keep the sound out: it is registered with an empty
                // group name.
                entry.audioGroup.clear();
            }
            config[entry.soundName] = entry;
        }
    }
}

// Goes by name alone, so a sound loaded from the resources is removed too if the custom config
// lists its name.
void VNAudio::RemoveCustomConfig(const VNAudioConfig* customConfig)
{
    if (!customConfig)
        return VNDebug::LogError(CONFIG_IS_NULL_ERROR, LogSource);
    for (const VNAudioConfigEntry& entry : customConfig->audioEntries)
        RemoveAudioConfigEntry(entry.soundName);
}

void VNAudio::RemoveAudioConfigEntry(const std::string& soundName)
{
    if (config.contains(soundName)) {
        // Stops the copies first, while the entry is still there for listeners of OnStop to look
        // up.
        StopAllSounds(soundName);
        config.erase(soundName);
    }
}

void VNAudio::RemoveAllConfigs()
{
    // The name is copied because the key it comes from is destroyed by the erase. Each pass starts
    // again at begin, as the former first element is gone.
    while (!config.empty())
        RemoveAudioConfigEntry(std::string(config.begin()->first));
}

AudioHandle VNAudio::PlaySound(const VNAudioConfigEntry* audioConfig, bool additively, int variation)
{
    return Play(audioConfig, additively, variation, std::nullopt);
}

AudioHandle VNAudio::PlaySound(const std::string& name, bool additively, int variation)
{
    return PlayByName(name, additively, variation, std::nullopt);
}

AudioHandle VNAudio::PlaySound(const AudioHandle& handle, bool additively, int variation)
{
    // A null handle is swapped for an invalid one, whose name then goes through the usual lookup
    // and error line.
    return PlaySound((handle ? handle : InvalidHandle())->Name, additively, variation);
}

AudioHandle VNAudio::Play3DSound(const VNAudioConfigEntry* audioConfig, QVector3D position, bool additively,
                                 int variation)
{
    return Play(audioConfig, additively, variation, position);
}

AudioHandle VNAudio::Play3DSound(const std::string& name, QVector3D position, bool additively, int variation)
{
    return PlayByName(name, additively, variation, position);
}

void VNAudio::ResumeAllSounds(const std::string& name)
{
    CommandAll(ActiveHandles(name), &VNAudioPlayer::Resume);
}

void VNAudio::PauseAllSounds(const std::string& name)
{
    CommandAll(ActiveHandles(name), &VNAudioPlayer::Pause);
}

void VNAudio::StopAllSounds(const std::string& name)
{
    // Taken before the first stop, so a copy that a listener starts meanwhile is not stopped. The
    // list is then run in reverse, newest first.
    const std::vector<AudioHandle> handles = ActiveHandles(name);
    CommandAll({handles.rbegin(), handles.rend()}, &VNAudioPlayer::Stop);
}

void VNAudio::SetMixerFloat(const std::string& key, float value)
{
    if (mixer)
        mixer->SetFloat(key, value);
}

void VNAudio::TransitionToSnapshot(const std::string& snapshotName, float time)
{
    // Unknown names are ignored. The mixer needs no check of its own, because LoadMixer, which
    // fills the snapshots, also creates it.
    if (const auto snapshot = snapshots.find(snapshotName); snapshot != snapshots.end())
        mixer->TransitionTo(snapshot->second, time);
}

void VNAudio::Prewarm(int amount)
{
    // Only tops the pool up: a count of 2 and an amount of 5 create three players, and a count of
    // 5 or more creates none.
    for (int idle = audioSources.Count(); idle < amount; ++idle)
        CreateAudioPlayer(true);
}

AudioHandle VNAudio::PlayByName(const std::string& name, bool additively, int variation,
                                std::optional<QVector3D> position)
{
    if (const auto entry = config.find(name); entry != config.end())
        return Play(&entry->second, additively, variation, position);

    VNDebug::LogError("VNAudio: invalid sound id " + name, LogSource);
    return InvalidHandle();
}

// All play calls meet here. A null entry or a refused copy gives an invalid handle, never a null
// one, so callers can use the result directly.
AudioHandle VNAudio::Play(const VNAudioConfigEntry* entry, bool additively, int variation,
                          std::optional<QVector3D> position)
{
    VNDebug::Assert(entry, "[VNAudio]: Invalid config", LogSource);
    return entry && CanPlaySound(*entry, additively) ? CreateAndPlaySound(*entry, variation, position)
                                                     : InvalidHandle();
}

// Without additively, a sound starts only if no copy of it is playing or paused, and the cooldown
// is not consulted. With it, simultaneous is compared with the copies already there: at 1, a
// second copy may join the first, but a third is refused.
bool VNAudio::CanPlaySound(const VNAudioConfigEntry& entry, bool additively) const
{
    const auto count = std::ssize(ActiveHandles(entry.soundName));
    if (!additively)
        return count == 0;
    if (count > entry.simultaneous)
        return false;

    const auto lastStart = activeCooldowns.find(entry.soundName);
    // Game time is in seconds and the cooldown in milliseconds, hence the factor. With a cooldown
    // of 500, a start 0.3 seconds ago gives 300 and refuses, and 0.6 seconds gives 600 and allows.
    // A sound without a recorded start passes.
    return lastStart == activeCooldowns.end() || entry.cooldown <= float(Time::Now() - lastStart->second) * 1000;
}

AudioHandle VNAudio::CreateAndPlaySound(const VNAudioConfigEntry& entry, int variation,
                                        std::optional<QVector3D> position)
{
    // The clip comes first, so that a bad variation or a failed load returns before a player is
    // taken or a cooldown begins.
    const auto clip = ChooseClip(entry, variation);
    if (!clip)
        return InvalidHandle();

    const auto handle = std::make_shared<VNAudioHandle>(entry);
    handle->State = AudioState::Playing;
    // Captures a bare pointer, as a shared one stored in the handle's own event would keep the
    // handle alive for good. DeactivateHandle only compares the address.
    handle->OnStop.Add(this, [this, stopped = handle.get()] { DeactivateHandle(stopped); });

    VNAudioPlayer& player = GetAudioPlayer();
    player.SetAudioHandle(handle);
    AudioSource& source = player.Source();
    source.clip = clip;
    source.loop = entry.isLoop;
    source.mixer = mixer;
    source.mixerGroup = entry.audioGroup;
    source.pitch = Draw(entry.Pitch);
    source.volume = Draw(entry.Volume);
    // A sound with a position is fully spatial and one without is flat; the latter leaves the
    // source's old position as it was.
    source.spatialBlend = position ? 1 : 0;
    source.position = position.value_or(source.position);
    source.Play();

    // Reads the cooldown from the registered entry, not the one passed in, so a start is recorded
    // only for names in the table with a cooldown above zero.
    if (const auto listed = config.find(entry.soundName); listed != config.end() && listed->second.cooldown > 0)
        activeCooldowns[entry.soundName] = Time::Now();
    activeSounds.push_back({handle, &player});
    return handle;
}

std::shared_ptr<const AudioClip> VNAudio::ChooseClip(const VNAudioConfigEntry& entry, int variation)
{
    const int count = int(entry.audioClips.size());
    const int index = variation == RandomVariation ? Random::Range(0, count) : variation;
    // Also catches an entry without clips. With one clip, variation 0 is valid, 1 is out of range,
    // and a negative number other than RandomVariation is invalid.
    if (index < 0 || index >= count) {
        VNDebug::LogError(index < 0 ? "[VNAudio]: Invalid variation range" : "[VNAudio]: Variation out of range",
                          LogSource);
        return nullptr;
    }

    const std::string& path = entry.audioClips[std::size_t(index)];
    // A reference into the cache, so the load below fills it in place. A failed load leaves null
    // there and is tried again on the next play.
    auto& clip = clips[path];
    if (!clip)
        clip = AudioClip::Load(path);
    VNDebug::Assert(clip != nullptr, "[VNAudio]: There is no clip " + path, LogSource);
    return clip;
}

// Reuses a pooled player only if it is stopped; with an empty pool or a busy player it creates a
// new one, so a play is not refused for want of players.
VNAudioPlayer& VNAudio::GetAudioPlayer()
{
    const SceneObject idle = audioSources.GetInstance();
    VNAudioPlayer* player = idle ? idle.Get<VNAudioPlayer>() : nullptr;
    if (player && player->State() == AudioState::Stopped) {
        // The pool hands its objects out into the current scene.
        idle.KeepAcrossLoads();
        return *player;
    }

    VNDebug::Assert(!player, "[VNAudio]: Player is already active!", LogSource);
    return CreateAudioPlayer(false);
}

// Builds an object that survives scene loads and carries a source, a player and its pool entry.
// Prewarm passes true for store to add it as idle; a player made for immediate use passes false.
VNAudioPlayer& VNAudio::CreateAudioPlayer(bool store)
{
    const SceneObject object = SceneObject::Create("VNAudioPlayer");
    VNApp::InstanceManager()->DontDestroyOnLoad(object);
    PoolableObject* poolable = object.Add<PoolableObject>();
    object.Add<AudioSource>();

    VNAudioPlayer* player = object.Add<VNAudioPlayer>();
    // Runs at every stop of this player, after the handle's own listeners, and makes it available
    // again.
    player->OnSoundStop.Add(this, [this, poolable] { audioSources.StoreInstance(poolable); });
    audioSources.AddInstance(poolable, store);
    return *player;
}

std::vector<AudioHandle> VNAudio::ActiveHandles(const std::string& name) const
{
    std::vector<AudioHandle> handles;
    for (const ActiveSound& sound : activeSounds) {
        if (sound.handle->Name == name)
            handles.push_back(sound.handle);
    }
    return handles;
}

void VNAudio::Command(const AudioHandle& handle, PlayerCommand command)
{
    // Compares shared pointers, so a stopped or invalid handle is simply not found, even if an
    // active sound has the same name.
    const auto sound = std::ranges::find(activeSounds, handle, &ActiveSound::handle);
    if (sound == activeSounds.end())
        return VNDebug::LogWarning("[VNAudio]: Invalid handle!", LogSource);
    // The command may be Stop, which erases this very entry through OnStop, so the iterator must
    // not be used after the call.
    if (VNAudioPlayer* player = sound->player)
        return (player->*command)();

    VNDebug::LogError("VNAudio: Active handle has not an associated player!", LogSource);
    // With the player gone nobody else would update the handle, so its state is set here and the
    // entry dropped, without raising OnStop.
    sound->handle->State = AudioState::Stopped;
    activeSounds.erase(sound);
}

// Expects a list apart from activeSounds, because the commands change that. The shared pointers in
// it keep the handles alive throughout.
void VNAudio::CommandAll(const std::vector<AudioHandle>& handles, PlayerCommand command)
{
    for (const AudioHandle& handle : handles) {
        // A listener of an earlier one may have stopped it.
        if (!handle->IsStopped())
            Command(handle, command);
    }
}

void VNAudio::DeactivateHandle(const VNAudioHandle* handle)
{
    std::erase_if(activeSounds, [handle](const ActiveSound& sound) { return sound.handle.get() == handle; });
}

} // namespace VNCore
