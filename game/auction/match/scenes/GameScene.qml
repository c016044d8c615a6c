import QtQuick
import Lockerfray.Engine
import Lockerfray.Auction

Scene {
    AuctionController {}
    WaitingRoom { objectName: "waitingRoom" }
}
