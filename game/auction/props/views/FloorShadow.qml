import QtQuick
import Lockerfray.Auction

// A soft patch of shade under something, which costs far less than a shadow map.
Sheet {
    required property vector3d under

    y: 0.012
    eulerRotation.x: -90
    width: under.x * 1.25 + 0.3
    height: under.z * 1.25 + 0.3
    picture: "shadow"
}
