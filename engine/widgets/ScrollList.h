#pragma once

#include "engine/widgets/Widget.h"

namespace Engine {

/// A scrolling column, row or grid. Its entries are copies of a template under Content.
class ScrollList : public Engine::Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollListBase)
    Q_PROPERTY(QObject* content MEMBER content NOTIFY contentChanged)

public:
    SceneObject Content() const { return content; }
    /// Hides every entry now and destroys it at the end of the frame.
    void Clear();
    /// From 0 at the start to 1 at the end.
    void ScrollTo(float share) { Q_EMIT scrollRequested(share); }

Q_SIGNALS:
    void contentChanged();
    void scrollRequested(float share);

private:
    SceneObject content;
};

} // namespace Engine
