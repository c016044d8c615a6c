#include "engine/objects/Group.h"

namespace Engine {

Group::Group(QQuickItem* parent)
{
    setParent(parent);
    setParentItem(parent);
}

Group::~Group()
{
    // An item lets go of its children before it deletes them, which would run their bindings without a parent.
    while (!childItems().isEmpty() && childItems().constLast()->parent() == this)
        delete childItems().constLast();
}

void Group::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemParentHasChanged)
        return;

    for (const auto& connection : std::exchange(following, {}))
        disconnect(connection);
    if (QQuickItem* parent = data.item) {
        const auto fill = [this, parent] { setSize(parent->size()); };
        following = {connect(parent, &QQuickItem::widthChanged, this, fill),
                     connect(parent, &QQuickItem::heightChanged, this, fill)};
        fill();
    }
}

} // namespace Engine
