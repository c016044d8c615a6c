#pragma once

#include <QQuickItem>

namespace Engine {

/// An item without a look that is always as large as its parent.
class Group : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Group(QQuickItem* parent = nullptr);
    ~Group() override;

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QList<QMetaObject::Connection> following;
};

} // namespace Engine
