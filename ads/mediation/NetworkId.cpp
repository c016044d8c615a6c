/*
 * Throws on an empty id when a network id is constructed.
 */
#include "ads/mediation/NetworkId.h"

#include "framework/utilities/Extensions.h"

namespace VNCore::Ads {

NetworkId::NetworkId(std::string text) : id(std::move(text))
{
    Extensions::ThrowIfNullOrEmpty(id, "id");
}

} // namespace VNCore::Ads
