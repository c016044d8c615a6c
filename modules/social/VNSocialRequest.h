#pragma once

#include "framework/text/Dates.h"
#include "modules/social/VNSocialUser.h"

#include <map>
#include <memory>
#include <vector>

namespace VNCore {

/// What the player sends or asks for, with the words that the friend will read.
struct Gift {
    std::string message;
    std::string objectId;
    /// Free for the game's own use.
    std::string data;
    std::string title;
};

/// A gift, a wish for one or an invitation that waits for the player.
struct VNSocialRequest {
    enum class RequestType { ASKFOR = 0, SEND = 1, INVITE = 2, OTHER = 3 };

    /// The network's name of a type; empty for OTHER.
    static std::string GetFacebookRequestType(RequestType type);
    static RequestType GetRequestTypeByFacebook(std::string_view actionType);

    std::string ToString() const;

    std::string objectId;
    std::string requestTitle;
    std::string requestMessage;
    std::string requestData;
    std::string requestId;
    VNSocialUser from;
    VNSocialUser to;
    /// In the device's time zone.
    CalendarTime createdTime;
    RequestType requestType = RequestType::OTHER;
};

/// A list, possibly empty, for each of the four types.
using SocialRequestsByType = std::map<VNSocialRequest::RequestType, std::vector<VNSocialRequest>>;
using SocialRequests = std::shared_ptr<const SocialRequestsByType>;

} // namespace VNCore
