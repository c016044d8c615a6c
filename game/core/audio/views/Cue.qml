import Lockerfray.Core
import Lockerfray.Engine

// Plays the sound that `argument` names, on a button's click or at its time in an animator's state.
Call {
    target: SoundCues
    method: "Play"
    argument: "sfx_button_select"
}
