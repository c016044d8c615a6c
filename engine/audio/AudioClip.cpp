/*
 * Decodes a WAV resource into samples that sources can share, by fixed offsets rather than by
 * walking its chunks.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/device/Resources.h"

#include <QtEndian>

namespace Engine {

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path)
{
    const auto bytes = Resources::LoadBytes(path);
    if (!bytes)
        return nullptr;

    // The plain 44-byte header, which is what our generator writes.
    constexpr std::size_t Channels = 22, Rate = 24, Bits = 34, DataTag = 36, Samples = 44;
    const auto word = [&](std::size_t offset) { return qFromLittleEndian<quint16>(bytes->data() + offset); };
    // The size test comes first, as the reads after it need the whole header; it also demands at
    // least one sample.
    if (bytes->size() <= Samples + 1 || bytes->substr(DataTag, 4) != "data" || word(Channels) != 1 ||
        word(Bits) != 16) {
        Log::Error("\"{}\" is not a 16-bit mono WAV file", path);
        return nullptr;
    }

    auto clip = std::make_shared<AudioClip>();
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    clip->name = path.substr(path.rfind('/') + 1);
    clip->sampleRate = qFromLittleEndian<qint32>(bytes->data() + Rate);
    clip->samples.resize((bytes->size() - Samples) / 2);
    qFromLittleEndian<qint16>(bytes->data() + Samples, qsizetype(clip->samples.size()), clip->samples.data());
    return clip;
}

} // namespace Engine
