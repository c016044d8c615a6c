/*
 * Declares a card whose id and widgets the scene must supply, and which takes its selected state
 * from the base class rather than from its own button.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/shell/characters/CharacterDisplay.h"

namespace Zarvex {

/// The card of one character, with the button that selects it.
class CharacterSelectPanel : public Zarvex::CharacterDisplay {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString characterId MEMBER characterId REQUIRED)
    Q_PROPERTY(Engine::Button* selectButton MEMBER selectButton REQUIRED)
    Q_PROPERTY(QObject* selectedLabel MEMBER selectedLabel REQUIRED)
    Q_PROPERTY(Engine::Label* nameText MEMBER nameText REQUIRED)
    Q_PROPERTY(Engine::Picture* portrait MEMBER portrait REQUIRED)

private:
    void Awake() override;
    void ShowSelection(const std::string& selectedId) override;

    // Compared with the selected id as a plain string, so the two must match exactly, case
    // included.
    QString characterId;
    QPointer<Button> selectButton;
    // ShowSelection sets this and the button from one comparison, so the label is active when the
    // button is not interactable.
    SceneObject selectedLabel;
    QPointer<Label> nameText;
    QPointer<Picture> portrait;
};

} // namespace Zarvex
