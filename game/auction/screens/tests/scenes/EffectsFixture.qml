import QtQuick
import Lockerfray.Auction
import Lockerfray.Engine

Scene {
    ProfitCounter { numberSlots: [units, tens, hundreds] }

    Reel { id: units; objectName: "units" }
    Reel { id: tens; objectName: "tens" }
    Reel { id: hundreds; objectName: "hundreds" }

    MoneyPile { value: 1000 }

    Button {
        objectName: "button"
        y: 200

        ButtonParticle { id: flash; particleFX: sparks }
        ButtonSelect { id: select }
        AnimationTrigger_FX { id: effects; fxList: [group] }

        Call { target: flash; method: "ParticleEnter" }
        Call { target: select; method: "ToggleBool"; argument: true }
        Call { target: effects; method: "PlayFX"; argument: 0 }

        Animator {
            id: animator

            AnimatorState { name: "Plain" }
            AnimatorState { name: "Selected"; when: animator.values.Select === true }
        }
    }

    Item { id: sparks; objectName: "sparks"; visible: false }
    Item { id: group; Burst { objectName: "burst" } }
}
