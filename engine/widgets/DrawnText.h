#pragma once

#include <QString>

namespace Engine {

/// A text as the kit draws it: the same letters, without the emoji presentation selector. The colour face draws an
/// emoji sequence only when the whole of it reaches that face, and the toolkit gives the selector, which the colour
/// face does not map, to another face, so that a flag or a joined emoji came apart around it. Every emoji that the
/// body and display types lack is drawn by the colour face anyway, in colour.
QString DrawnText(QString text);

} // namespace Engine
