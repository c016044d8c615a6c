import QtQuick
import Lockerfray.Engine

// A name that a player chose, on one line. It shrinks a little at most and is then cut short, and marks that its
// letters stack above or below them stay inside its box.
Label {
    id: root

    readonly property int readableSize: Math.round(size * 0.8)
    // Cut short at that size, a name whose first letter is wider than the box would be an ellipsis alone. Such a name
    // shrinks instead, until its first letter and the ellipsis fit.
    readonly property bool cutsToNothing: shownText !== "" && whole.elidedText !== shownText
                                          && (whole.elidedText === "" || whole.elidedText === "…")

    minimumSize: cutsToNothing ? Math.max(1, Math.floor(readableSize * (width - 1) / Math.max(1, first.advanceWidth)))
                               : readableSize
    clip: true

    TextMetrics {
        id: whole

        font.family: root.display ? Theme.displayFont : Theme.bodyFont
        font.weight: root.display ? Font.ExtraBold : Font.Bold
        font.pixelSize: root.readableSize
        text: root.shownText
        elide: Text.ElideRight
        elideWidth: root.width
    }

    TextMetrics {
        id: first

        font: whole.font
        text: root.shownText === "" ? "" : String.fromCodePoint(root.shownText.codePointAt(0)) + "…"
    }
}
