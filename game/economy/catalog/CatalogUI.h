/*
 * Declares the first page of the collection book and the buttons on it. CatalogUI builds its
 * buttons on Start from what CatalogModel holds at that moment and does not fetch anything itself.
 * Clicks travel from the widget through CategoryButton's event to OpenCategory, which shows the
 * category's own page.
 */
#pragma once

#include "engine/widgets/Picture.h"
#include "game/economy/catalog/CategoryUI.h"

namespace Lockerfray::Catalog {

/// A category on the book's first page, with how many of its items have been found.
class CategoryButton : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* categoryName MEMBER categoryName REQUIRED)
    Q_PROPERTY(Engine::Picture* categoryImage MEMBER categoryImage REQUIRED)
    Q_PROPERTY(Engine::Button* button MEMBER button REQUIRED)
    Q_PROPERTY(Engine::Slider* categoryProgressionBar MEMBER categoryProgressionBar REQUIRED)
    Q_PROPERTY(Engine::Label* progressionBarAmount MEMBER progressionBarAmount REQUIRED)

public:
    void InitCategoryButton(const Category& category);

    // Passes a reference to the button's stored category, so a listener that needs it beyond the
    // call, or beyond the button's life, has to copy it.
    Event<const Category&> OnButtonClicked;

private:
    void Awake() override;
    // Needs a category with at least one item, since it divides by their number.
    void FillProgressionBar(const Category& category);
    void OnButtonClick() { OnButtonClicked.Raise(categoryType); }

    QPointer<Label> categoryName;
    QPointer<Picture> categoryImage;
    QPointer<Button> button;
    QPointer<Slider> categoryProgressionBar;
    QPointer<Label> progressionBarAmount;
    Category categoryType;
};

/// The collection book, as of the catalog's last fetch.
class CatalogUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ScrollList* categoryContentGroup MEMBER categoryContentGroup REQUIRED)
    Q_PROPERTY(QQmlComponent* buttonTemplate MEMBER buttonTemplate REQUIRED)
    Q_PROPERTY(Engine::Animator* animator MEMBER animator REQUIRED)
    Q_PROPERTY(Lockerfray::Catalog::CategoryUI* categoryUi MEMBER categoryUi REQUIRED)

public:
    // Can be called again after a new fetch: it clears the old buttons first. Called during a
    // fetch, it finds the model's list empty and shows no buttons.
    void InitCategories();
    void OpenCategory(const Category& category);

private:
    void Start() override { InitCategories(); }
    void OnDestroy() override;

    QPointer<ScrollList> categoryContentGroup;
    QPointer<Template> buttonTemplate;
    QPointer<Animator> animator;
    QPointer<CategoryUI> categoryUi;
};

} // namespace Lockerfray::Catalog
