/*
 * Drives one slot's button through animator triggers, a thumbnail and a label. SetTimer replaces
 * the running countdown with a CountDown task, which rewrites the label until the sale's end and
 * then raises OnFinishTimer with that sale. Awake must run before the setters, since it finds the
 * animator they use.
 */
#include "game/economy/pawnshop/SlotButtonUI.h"

#include "engine/widgets/Button.h"

namespace Zarvex {

using namespace std::chrono;

void SlotButtonUI::Awake()
{
    animator = Get<Animator>();
    Get<Button>()->OnClick.Add(this, &SlotButtonUI::OnButtonClick);
}

void SlotButtonUI::SetItem(const std::string& itemId, ItemQualityState itemState, const std::string& path)
{
    animator->ResetTrigger("Collect");
    ItemId = itemId;
    ItemState = itemState;
    animator->SetTrigger("Timer");
    thumbnailImage->SetImage(Image::Load(path));
}

void SlotButtonUI::SetTimer(SellTimer status)
{
    StopTimer();
    // The id is copied first, because status is moved into the task below.
    timerId = status->TimerId;
    Log::Info("Set Timer: {}", timerId);
    animator->SetTrigger("Timer");
    countdown = CountDown(std::move(status));
}

void SlotButtonUI::StopTimer()
{
    // The member is emptied before the task is cancelled, so countdown no longer holds it while
    // Cancel runs.
    std::exchange(countdown, {}).Cancel();
    timerText->SetText("");
}

void SlotButtonUI::SetClaim()
{
    ItemId.clear();
    animator->SetTrigger("Claim");
}

void SlotButtonUI::SetClaim(const std::string& path)
{
    SetClaim();
    thumbnailImage->SetImage(Image::Load(path));
}

void SlotButtonUI::SetCollect()
{
    animator->SetTrigger("Collect");
}

void SlotButtonUI::Reset()
{
    StopTimer();
    SetCollect();
    timerId.clear();
    animator->ResetTrigger("Timer");
    animator->ResetTrigger("Claim");
}

std::string SlotButtonUI::CountdownText(TimeSpan remaining)
{
    const hh_mm_ss parts(floor<seconds>(remaining));
    // Hours are not wrapped at a day: 25 h 5 min 30 s gives "25:05".
    if (parts.hours() > 0h)
        return fmt::format("{}:{:02}", parts.hours().count(), parts.minutes().count());
    if (parts.minutes() > 0min)
        return fmt::format("{}:{:02}", parts.minutes().count(), parts.seconds().count());
    return parts.seconds() > 0s ? fmt::format("{:02}", parts.seconds().count()) : "";
}

Task<> SlotButtonUI::CountDown(SellTimer status)
{
    while (Time::UtcNow() < status->TimerEnd) {
        // With 1 h 5 min 30 s left the wait is 30 seconds; below an hour it is one.
        const TimeSpan remaining = status->TimerEnd - Time::UtcNow();
        timerText->SetText(CountdownText(remaining));
        // From an hour up the text changes only with the minute.
        co_await Seconds(remaining >= 1h ? double(floor<seconds>(remaining % 1min).count()) : 1);
    }
    OnFinishTimer.Raise(this, status);
}

} // namespace Zarvex
