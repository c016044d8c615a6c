#pragma once

#include <memory>

class QAudioSink;
class QIODevice;

namespace Engine {

/// Feeds the mix of all audio sources to the sound device; without a device it does nothing.
class Speaker {
public:
    Speaker();
    ~Speaker();

    void Feed();

private:
    std::unique_ptr<QAudioSink> sink;
    QIODevice* stream = nullptr;
};

} // namespace Engine
