/*
 * Opens the default output once and then tops up its buffer at each Feed. The sink works in push
 * mode: start hands back a device that the sink owns, and Feed writes as many samples as there is
 * room for. When no output is found, stream stays null and Feed returns at once.
 */
#include "engine/audio/Speaker.h"

#include "engine/audio/AudioSource.h"

#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>

namespace Engine {

constexpr int SampleRate = 44'100;
/// Enough to bridge a few late frames, and little enough for a click to sound immediate.
constexpr qint64 BufferMicroseconds = 90'000;

Speaker::Speaker()
{
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(format.bytesForDuration(BufferMicroseconds));
    stream = sink->start();
}

Speaker::~Speaker() = default;

void Speaker::Feed()
{
    if (!stream || sink->state() == QAudio::StoppedState)
        return;

    std::vector<float> mix(std::size_t(sink->bytesFree()) / sizeof(qint16));
    for (AudioSource* source : FindAll<AudioSource>())
        source->MixInto(mix, SampleRate);

    std::vector<qint16> samples(mix.size());
    // Sources add up without a limit, so two at 0.8 make 1.6, which is clamped to 1 and sent as
    // 32767 rather than overflowing 16 bits.
    std::ranges::transform(mix, samples.begin(),
                           [](float value) { return qint16(std::clamp(value, -1.0f, 1.0f) * 32767); });
    stream->write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size() * sizeof(qint16)));
}

} // namespace Engine
