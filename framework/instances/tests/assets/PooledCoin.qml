import QtQuick

Item { x: 7 }
