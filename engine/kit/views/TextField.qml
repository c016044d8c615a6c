import QtQuick
import Lockerfray.Engine

// A line to type in, with a hint while it is empty.
TextFieldBase {
    id: root

    property alias placeholder: hint.text
    property int size: 26

    implicitWidth: 360
    implicitHeight: 62

    onTextChanged: {
        if (input.text !== root.text)
            input.text = root.text;
    }
    onFocusRequested: input.forceActiveFocus()

    Well {
        anchors.fill: parent
        color: Theme.white
        border.color: input.activeFocus ? Theme.orange : Theme.ink
        border.width: Theme.outline
    }

    Label {
        id: hint

        anchors.fill: input
        opacity: root.text === "" ? 1 : 0
        color: Theme.grey
        size: root.size
    }

    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        clip: true
        color: Theme.ink
        selectionColor: Theme.orange
        selectByMouse: true
        font.family: Theme.bodyFont
        font.weight: Font.Bold
        font.pixelSize: root.size
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        onTextEdited: root.text = input.text
        onAccepted: root.submit()
    }
}
