#pragma once

#include "framework/VNCore.h"

#include <map>
#include <string>

namespace VNCore {

/// One table of texts from the files that ship with the app, for games that do not use Localization.
class VNI18n : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The table is Strings/<locale>/Strings.json.
    Q_PROPERTY(QString locale MEMBER locale REQUIRED)

public:
    /// The one that was created last.
    static QPointer<VNI18n>& instance();
    /// The key itself when there is no such text.
    static std::string GetText(const std::string& localeKey);

private:
    void Awake() override;
    void LoadStrings();

    QString locale;
    std::map<std::string, std::string> strings;
};

/// Replaces the key that its label shows by VNI18n's text, whenever it is enabled.
class VNI18nTextTranslator : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The object is no label, but a 3D node that shows its property `text`.
    Q_PROPERTY(bool textMesh MEMBER textMesh)

    void OnEnable() override;

    bool textMesh = false;
};

} // namespace VNCore
