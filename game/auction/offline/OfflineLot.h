#pragma once

#include "engine/objects/SceneList.h"
#include "game/auction/offline/OfflineLotConfig.h"

#include <QObject>
#include <QQmlEngine>

namespace Zarvex {

/// An item as a scene declares it. With `boxed` it lies in its box; an empty box has only an `emptyBoxId`.
class OfflineProp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString itemId MEMBER itemId)
    Q_PROPERTY(QString state MEMBER state)
    Q_PROPERTY(bool boxed MEMBER boxed)
    Q_PROPERTY(QString emptyBoxId MEMBER emptyBoxId)

    friend class OfflineLot;

    QString itemId;
    QString state = "WORN";
    bool boxed = false;
    QString emptyBoxId;
};

/// A lot of the offline auction as a scene declares it.
class OfflineLot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "props")
    Q_PROPERTY(QQmlListProperty<Zarvex::OfflineProp> props READ props)
    Q_PROPERTY(int bidInitialValue MEMBER bidInitialValue)
    Q_PROPERTY(int bidIncrement MEMBER bidIncrement)
    Q_PROPERTY(int randomSeed MEMBER randomSeed)

public:
    /// Throws for a state that is not "OLD", "WORN" or "NEW".
    OfflineLotConfig ToConfig() const;

private:
    Engine::SceneList<OfflineProp> props{this};
    int bidInitialValue = OfflineLotConfig().BidInitialValue;
    int bidIncrement = OfflineLotConfig().BidIncrement;
    int randomSeed = 0;
};

} // namespace Zarvex
