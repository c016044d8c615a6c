import QtQuick
import Lockerfray.Engine

// Text on one line that shrinks to fit its width. With `wrap` it runs over as many lines as it needs.
LabelBase {
    id: root

    property int size: Theme.bodyText
    // The smallest type that it shrinks to; text that would not fit even so is cut short with an ellipsis.
    property int minimumSize: Math.max(10, size / 2)
    property bool wrap: false
    property int align: Text.AlignHCenter
    property int verticalAlign: Text.AlignVCenter
    // The heavy display type.
    property bool display: false
    // A dark edge and shadow, for light text on pictures and colours.
    property bool outlined: false

    color: outlined ? Theme.white : Theme.ink
    implicitWidth: wrap ? 300 : Math.ceil(face.implicitWidth)
    implicitHeight: wrap ? Math.ceil(face.contentHeight) : Math.ceil(size * 1.25)

    Text {
        y: face.y + Math.max(2, Math.round(root.size / 13))
        width: face.width
        height: face.height
        text: root.outlined ? root.shownText : ""
        textFormat: Text.PlainText
        color: Theme.ink
        font: face.font
        fontSizeMode: face.fontSizeMode
        minimumPixelSize: face.minimumPixelSize
        horizontalAlignment: root.align
        verticalAlignment: root.verticalAlign
        wrapMode: face.wrapMode
        elide: face.elide
        style: Text.Outline
        styleColor: Theme.ink
    }

    Text {
        id: face

        // The display font sits high on its line.
        y: root.display ? Math.round(root.size * 0.09) : 0
        width: root.width
        height: root.height
        text: root.styledText || root.shownText
        textFormat: root.styledText ? Text.StyledText : Text.PlainText
        color: root.color
        font.family: root.display ? Theme.displayFont : Theme.bodyFont
        font.weight: root.display ? Font.ExtraBold : Font.Bold
        font.pixelSize: root.size
        fontSizeMode: root.wrap ? Text.FixedSize : Text.HorizontalFit
        minimumPixelSize: root.minimumSize
        horizontalAlignment: root.align
        verticalAlignment: root.verticalAlign
        wrapMode: root.wrap ? Text.Wrap : Text.NoWrap
        elide: root.wrap ? Text.ElideNone : Text.ElideRight
        style: root.outlined ? Text.Outline : Text.Normal
        styleColor: Theme.ink
    }
}
