#pragma once

#include "framework/VNCore.h"

#include <string>
#include <vector>

namespace VNCore {

/// Base of the behaviours that show what a key stands for, and show it again when the language changes.
class BaseLocalize : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only the base of localized widgets")
    Q_PROPERTY(QString key READ QtKey WRITE SetQtKey)

public:
    const std::string& Key() const { return key; }
    void SetKey(std::string value);

    /// Adds values for the text's placeholders.
    void InsertValue(std::string substitutionValue) { InsertValues({std::move(substitutionValue)}); }
    void InsertValues(const std::vector<std::string>& multipleValues);
    void ClearValues();

protected:
    void Awake() override;
    void Refresh();
    /// Shows the key's text, whose placeholders the values are still to fill.
    virtual void Localize(const std::string& value, const std::vector<std::string>& values) = 0;

private:
    QString QtKey() const { return QString::fromStdString(key); }
    void SetQtKey(const QString& value);
    void Show(const std::vector<std::string>& values);

    std::string key;
    std::vector<std::string> substitutionValues;
    bool isAwake = false;
};

} // namespace VNCore
