import QtQuick
import Lockerfray.Engine
import Lockerfray.Shell

// Says that the pawn shop has money to collect, or room for items to sell.
Item {
    PawnShopNotificationBadge {}

    Animator {
        id: animator

        AnimatorState { name: "None"; trigger: "None" }
        AnimatorState { name: "Collect"; trigger: "Badge1" }
        AnimatorState { name: "Sell"; trigger: "Badge2" }
    }

    Badge { objectName: "collectBadge"; visible: animator.current === "Collect"; text: "$"; color: Theme.green }
    Badge { objectName: "sellBadge"; visible: animator.current === "Sell" }
}
