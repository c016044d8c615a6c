#include "server/rooms/Bot.h"

namespace Server {
namespace {

using namespace std::chrono_literals;

constexpr double MinNerve = 0.55;
constexpr double MaxNerve = 0.85;
constexpr double EstimateError = 0.3;
// Now and then a bot must have a lot at nearly any price. Without that, outbidding everyone would always pay.
constexpr double SmittenChance = 0.17;
constexpr double MinSmittenNerve = 1.6;
constexpr double MaxSmittenNerve = 2.4;
/// Past this share of its limit a bot may dither into the countdown, though never beyond it.
constexpr double DitherFrom = 0.85;
constexpr Duration MaxDither = 3500ms;
constexpr Duration MaxPause = 500ms;

} // namespace

Bot::Bot(std::string seatId, Random& random)
    : sessionId(std::move(seatId)), nerve(random.Between(MinNerve, MaxNerve)), reflex(random.Between(600ms, 1300ms))
{
}

void Bot::Appraise(const Zarvex::LotState& lot, Random& random)
{
    const double estimate = lot.lotItemsPrice * random.Between(1 - EstimateError, 1 + EstimateError);
    const bool isSmitten = random.Between(0.0, 1.0) < SmittenChance;
    limit = static_cast<int>(estimate * (isSmitten ? random.Between(MinSmittenNerve, MaxSmittenNerve) : nerve));
}

void Bot::Consider(const Zarvex::LotState& lot, Time from, Random& random)
{
    const bool isCloseCall = lot.nextBidValue > limit * DitherFrom;
    decidesAt = from + reflex + random.Between(0ms, isCloseCall ? MaxDither : MaxPause);
}

bool Bot::WantsToBid(const Zarvex::LotState& lot, Time now, BotPlay play) const
{
    if (play == BotPlay::NeverBid || now < decidesAt)
        return false;
    return play == BotPlay::AlwaysOutbid || lot.nextBidValue <= limit;
}

} // namespace Server
