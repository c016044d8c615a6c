import Lockerfray.Engine

Scene {}
