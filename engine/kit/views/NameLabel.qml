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

    // Ten letters of a wide script, as Cyrillic ones are in every face that draws them, need slightly smaller type: a
    // name that fits whole in it shrinks that far rather than losing letters. One that would not fit even so is cut at
    // the readable size, which keeps more of it legible.
    readonly property int wholeSize: Math.round(size * 0.7)
    readonly property bool fitsWhole: shownText !== "" && small.advanceWidth <= width - 1

    minimumSize: cutsToNothing ? Math.max(1, Math.floor(readableSize * (width - 1) / Math.max(1, first.advanceWidth)))
                               : fitsWhole ? wholeSize : readableSize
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
        id: small

        font.family: whole.font.family
        font.weight: whole.font.weight
        font.pixelSize: root.wholeSize
        text: root.shownText
    }

    TextMetrics {
        id: first

        font: whole.font
        text: root.shownText === "" ? "" : String.fromCodePoint(root.shownText.codePointAt(0)) + "…"
    }
}
