/*
 * Shows a catalog item in two places, as a cell on a category's page and as a pop-up in its own
 * scene. Both share ShowItem for the picture and the animations. A click on a cell loads the
 * pop-up's scene and then hands over the cell's copy of the item.
 */
#include "game/economy/catalog/CategoryItemUI.h"

#include "framework/screens/VNBackKeyManager.h"
#include "game/core/flow/ILobby.h"
#include "game/core/text/Text.h"
#include "game/economy/inventory/ItemLooks.h"
#include "modules/localization/Localization.h"

namespace Lockerfray::Catalog {

void CatalogItemView::ShowItem(const CatalogItem& item)
{
    itemAsset->SetImage(Image::Load(item.Image));
    // Being found comes first: an item that the player has counts as "Unlocked" even when none of
    // their cities offers it.
    TriggerWhenEnabled(animator, item.Unlocked ? "Unlocked" : item.Available ? "Available" : "Unavailable");
    if (item.ItemState)
        TriggerWhenEnabled(starsAnimator, QualityTrigger(*item.ItemState));
}

std::string CatalogItemView::CityText(const CatalogItem& item)
{
    return ReplaceAll(Localization::Get("CategoryItemCityUnlock"), "{CITY}", Localization::Get(item.CityToUnlock));
}

void CategoryItemButton::InitItemButton(const CatalogItem& catalogItem)
{
    catalogItemUI = catalogItem;
    ShowItem(catalogItem);
    itemName->SetText(Localization::GetAndFormat(catalogItem.Config.Id, {}));
    availableAtCityText->SetText(CityText(catalogItem));

    itemButton->SetInteractable(catalogItem.Available || catalogItem.Unlocked);
    itemButton->OnClick.Add(this, &CategoryItemButton::OnButtonClick);
}

Task<> CategoryItemButton::OnButtonClick()
{
    // Covers the time of loading too, so a quick second tap does not add a second pop-up.
    if (Scenes::IsLoadedOrLoading(CategoryItemUI::SceneName))
        co_return;
    co_await Scenes::Add(CategoryItemUI::SceneName);
    // The pop-up exists only once its scene has been added, so the item cannot be handed over
    // earlier.
    Find<CategoryItemUI>()->InitItemData(catalogItemUI);
}

void CategoryItemUI::Awake()
{
    btnOk->OnClick.Add(this, &CategoryItemUI::UnloadScene);
    // On a phone the back key closes the pop-up on top, as its button does.
    VNBackKeyManager::RegisterRecurringBackKeyEvent(&CategoryItemUI::UnloadScene);
}

void CategoryItemUI::OnDestroy()
{
    // Takes back the registration made in Awake, but only while there is still a manager to ask.
    if (VNBackKeyManager::Exists())
        VNBackKeyManager::DeRegisterBackKeyEvent();
}

void CategoryItemUI::InitItemData(const CatalogItem& item)
{
    ShowItem(item);
    // An item not found yet shows the city that offers it in place of its name.
    itemName->SetText(item.Unlocked ? Localization::Get(item.Config.Id) : CityText(item));
    starsAnimator->Object().SetActive(item.Unlocked);
    GameServices::GetService<SignalDispatcher>()->AddListener<OnLobbyCatalogUILoseFocus>(
        this, &CategoryItemUI::OnCatalogLoseFocus);
}

} // namespace Lockerfray::Catalog
