/*
 * Declares a character display that puts one of two photos of the selected character into a
 * picture given by the scene.
 */
#pragma once

#include "engine/widgets/Picture.h"
#include "game/shell/characters/CharacterDisplay.h"

namespace Zarvex {

/// Keeps a picture showing the selected character.
class CharacterImage : public Zarvex::CharacterDisplay {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Picture* characterImage MEMBER characterImage REQUIRED)
    Q_PROPERTY(ImageType type MEMBER type)

public:
    enum ImageType { FULL = 0, PORTRAIT = 1 };
    Q_ENUM(ImageType)

private:
    void ShowSelection(const std::string& selectedId) override;

    QPointer<Picture> characterImage;
    // FULL holds unless the scene sets the type, as the property is not REQUIRED.
    ImageType type = FULL;
};

} // namespace Zarvex
