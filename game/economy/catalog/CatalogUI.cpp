/*
 * Fills the book's first page with one button per category and passes a clicked category on to the
 * category page. A button draws itself from the category that it is given and raises its event
 * with it, and CatalogUI listens to each button that it creates.
 */
#include "game/economy/catalog/CatalogUI.h"

#include "game/economy/catalog/CategoryItemUI.h"
#include "modules/localization/Localization.h"

namespace Lockerfray::Catalog {

void CategoryButton::Awake()
{
    button->OnClick.Add(this, &CategoryButton::OnButtonClick);
}

void CategoryButton::InitCategoryButton(const Category& category)
{
    // The button needs its own copy, because InitCategories walks a temporary list that is gone by
    // the time of a click.
    categoryType = category;
    categoryName->SetText(Localization::GetAndFormat(category.Config.LocaleName, {}));
    categoryImage->SetImage(Image::Load(category.Config.Asset));
    FillProgressionBar(category);
}

void CategoryButton::FillProgressionBar(const Category& category)
{
    // 3 of 12 items give 0.25; without the casts the division would give 0.
    categoryProgressionBar->SetValue(float(category.UnlockedItems) / float(category.NumberOfItems));
    progressionBarAmount->SetText(fmt::format("{}/{}", category.UnlockedItems, category.NumberOfItems));
}

void CatalogUI::InitCategories()
{
    categoryContentGroup->Clear();
    for (const Category& category : GameServices::GetService<CatalogModel>()->GetCategories()) {
        CategoryButton* button = Instantiate<CategoryButton>(buttonTemplate, categoryContentGroup->Content());
        button->Object().SetName(category.Config.Id);
        button->InitCategoryButton(category);
        button->OnButtonClicked.Add(this, &CatalogUI::OpenCategory);
    }
}

void CatalogUI::OpenCategory(const Category& category)
{
    animator->SetTrigger("Item");
    categoryUi->Init(category);
}

void CatalogUI::OnDestroy()
{
    // The item pop-up is a scene of its own, so it would outlast the book.
    if (Scenes::IsLoadedOrLoading(CategoryItemUI::SceneName))
        CategoryItemUI::UnloadScene();
}

} // namespace Lockerfray::Catalog
