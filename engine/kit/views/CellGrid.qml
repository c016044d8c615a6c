import QtQuick

// A grid that gives all its children one size.
Grid {
    id: root

    property size cellSize: Qt.size(100, 100)

    function fitCells() {
        for (let i = 0; i < root.children.length; ++i) {
            const cell = root.children[i];
            cell.width = root.cellSize.width;
            cell.height = root.cellSize.height;
        }
    }

    columns: 1
    onCellSizeChanged: fitCells()
    onChildrenChanged: fitCells()
    Component.onCompleted: fitCells()
}
