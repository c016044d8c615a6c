/*
 * Translates request types to and from the social network's action names and writes a request as
 * one line of log text. Both translations use the same array, whose positions must equal the
 * enum's values.
 */
#include "modules/social/VNSocialRequest.h"

#include <array>

namespace VNCore {

/// In the order of the types, up to OTHER.
constexpr std::array<std::string_view, 3> ActionTypes{"askfor", "send", "invite"};

std::string VNSocialRequest::GetFacebookRequestType(RequestType type)
{
    return std::string(std::size_t(type) < ActionTypes.size() ? ActionTypes[std::size_t(type)] : "");
}

VNSocialRequest::RequestType VNSocialRequest::GetRequestTypeByFacebook(std::string_view actionType)
{
    // A name that is not in the array gives the end position, 3, which is OTHER. Case counts, so
    // "Send" ends there too, while "send" gives 1.
    return RequestType(std::ranges::find(ActionTypes, actionType) - ActionTypes.begin());
}

std::string VNSocialRequest::ToString() const
{
    return fmt::format("[VNSocialRequest: objectId={0}, requestTitle={1}, optRequestMessage={2}, optRequestData={3}, "
                       "requestId={4}, from={5}, to={6}, createdTime={7}]",
                       objectId, requestTitle, requestMessage, requestData, requestId, from.ToString(), to.ToString(),
                       FormatDate(createdTime.shown, "MM/dd/yyyy HH:mm:ss"));
}

} // namespace VNCore
