/*
 * Declares a row that pairs a label with a picture and is filled through a single coroutine.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// One friend on the developers' social test screen.
class FacebookUserUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* username MEMBER username REQUIRED)
    Q_PROPERTY(Engine::Picture* userPhoto MEMBER userPhoto REQUIRED)

public:
    Task<> ListFacebookFriendsData(std::string name, std::string pictureUrl);

private:
    // These pointers do not own the widgets, and each turns null when its widget is destroyed.
    QPointer<Label> username;
    QPointer<Picture> userPhoto;
};

} // namespace Zarvex
