#pragma once

#include "engine/sprites/Sprite.h"
#include "framework/VNCore.h"

namespace VNCore {

enum class ApplicationResolution { hd = 0, sd = 1, ld = 2, general = 3 };

/// Names a sprite in a game's own lists.
struct SpriteManagerEntry {
    std::string filePath;
};

/// Chooses, when it starts, which of the folders HD, SD and LD sprites are loaded from.
class SpriteManager : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// `general` until a choice is made.
    static ApplicationResolution currentResolution();
    static float scaleFactor();
    static float inverseScaleFactor() { return 0.25f / scaleFactor(); }

    /// Loads "a/b/HD/c" for "a/b/c". A dirty path may name a variant already.
    static Sprite LoadSprite(std::string_view path, bool dirtyPath);

    void SetResolutionVariant();

private:
    void Start() override { SetResolutionVariant(); }
};

/// A demonstration of variants in bundles: it loads the screen's sprites, then the scenes, then the scene "Demo".
class VariantLoader : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    void Start() override { Load(); }
    Task<> Load();
};

} // namespace VNCore
