#pragma once

#include "game/core/Zarvex.h"
#include "game/core/audio/Sounds.h"

namespace Zarvex {

/// Lets a scene's looks make a sound, through a Cue.
class SoundCues : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void Play(const QString& name) const { PlaySound(name.toStdString()); }
};

} // namespace Zarvex
