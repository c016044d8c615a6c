import Lockerfray.Economy
import Lockerfray.Engine

Scene {
    PawnShopController {}
}
