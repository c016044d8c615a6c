/*
 * Renders the effect, voice and music recipes and writes them as WAV files into the folder given
 * on the command line. Recipes are synthesised one group at a time, then each wave is scaled,
 * encoded in memory and saved. The first failed write ends the run with exit code 1, leaving the
 * files already written in place.
 */
#include "tools/sounds/Recipe.h"

#include <QCommandLineParser>
#include <QDataStream>
#include <QDir>
#include <QSaveFile>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Sounds;

namespace {

/// Encodes a wave as a mono 16-bit WAV file, scaled to the given peak.
QByteArray Encode(const Wave& wave, double peak)
{
    constexpr quint16 pcm = 1;
    constexpr quint16 channels = 1;
    constexpr quint16 sampleBytes = 2;
    const auto dataBytes = static_cast<quint32>(wave.size() * sampleBytes);
    const auto [lowest, highest] = std::ranges::minmax(wave);
    // The largest swing in either direction lands on the peak: for samples from -2 to 1.5 and a
    // peak of 0.45, -2 becomes -14745. The wave must hold at least one nonzero sample, and the
    // peak must not exceed 1 or values would not fit 16 bits.
    const double scale = peak * INT16_MAX / std::max(-lowest, highest);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The size counts what follows this field: 36 more header bytes and the samples. Field widths
    // come from the C++ types, so those must stay as they are.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << pcm << channels << quint32(SampleRate) << quint32(SampleRate * sampleBytes) << sampleBytes
        << quint16(8 * sampleBytes);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (const double sample : wave)
        out << static_cast<qint16>(std::lround(sample * scale));
    return bytes;
}

void Write(const QDir& folder, const Recipe& recipe)
{
    for (size_t i = 0; i < recipe.variations.size(); ++i) {
        // A single wave keeps the plain name; several are numbered from 1, as in
        // sfx_item_collect_var_1.wav.
        const auto name = recipe.variations.size() == 1 ? recipe.name : fmt::format("{}_{}", recipe.name, i + 1);
        // QSaveFile replaces the target only on commit, so a failed write leaves an earlier file
        // intact.
        QSaveFile file(folder.filePath(QString::fromStdString(name + ".wav")));
        if (!file.open(QIODevice::WriteOnly) || file.write(Encode(recipe.variations[i], recipe.peak)) < 0 ||
            !file.commit())
            throw std::runtime_error(
                fmt::format("cannot write {}: {}", qPrintable(file.fileName()), qPrintable(file.errorString())));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("Synthesises the game's effects, voices and music.");
    options.addHelpOption();
    options.addPositionalArgument("folder", "Where to write them, normally game/core/sound/assets/Sounds.");
    options.process(application);
    if (options.positionalArguments().size() != 1)
        options.showHelp(1);

    try {
        for (const auto recipes : {Effects, Voices, Music}) {
            for (const auto& recipe : recipes())
                Write(options.positionalArguments().front(), recipe);
        }
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "lockerfray-sounds: {}\n", error.what());
        return 1;
    }
}
