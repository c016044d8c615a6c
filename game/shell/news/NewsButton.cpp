/*
 * Whenever it is enabled, asks the service whether there is a page to open and whether the badge
 * is due, before it hooks up the click.
 */
#include "game/shell/news/NewsButton.h"

#include "game/shell/news/NewsService.h"

namespace Zarvex {

void NewsButton::OnEnable()
{
    if (!NewsService::HaveNewsAvailable()) {
        Object().SetActive(false);
        return;
    }

    button->OnClick.Add(this, &NewsButton::OpenNews);
    unreadNewsBadge.SetActive(NewsService::HaveUnseenNews());
}

void NewsButton::OpenNews()
{
    NewsService::DisplayNews();
    unreadNewsBadge.SetActive(false);
}

} // namespace Zarvex
