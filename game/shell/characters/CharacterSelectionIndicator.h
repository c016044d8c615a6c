#pragma once

#include "engine/widgets/Button.h"
#include "game/shell/characters/CharacterDisplay.h"

namespace Zarvex {

/// Shows a mark while its character is selected. It sits on a toggle, which the character screen switches on.
class CharacterSelectionIndicator : public Zarvex::CharacterDisplay {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString characterId MEMBER characterId REQUIRED)
    Q_PROPERTY(QObject* indicator MEMBER indicator REQUIRED)

public:
    std::string CharacterId() const { return characterId.toStdString(); }
    Toggle* GetToggle() const { return Get<Toggle>(); }

private:
    void ShowSelection(const std::string& selectedId) override { indicator.SetActive(selectedId == CharacterId()); }

    QString characterId;
    SceneObject indicator;
};

} // namespace Zarvex
