#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/economy/catalog/CatalogModel.h"

namespace Lockerfray::Catalog {

/// Base of the two ways in which the book shows an item.
class CatalogItemView : public Engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Engine::Picture* itemAsset MEMBER itemAsset REQUIRED)
    Q_PROPERTY(Engine::Label* itemName MEMBER itemName REQUIRED)
    Q_PROPERTY(Engine::Animator* animator MEMBER animator REQUIRED)
    Q_PROPERTY(Engine::Animator* starsAnimator MEMBER starsAnimator REQUIRED)

protected:
    /// Shows the picture and the stars, and whether the item is found, to be found, or out of reach.
    void ShowItem(const CatalogItem& item);
    static std::string CityText(const CatalogItem& item);

    QPointer<Label> itemName;
    QPointer<Animator> starsAnimator;

private:
    QPointer<Picture> itemAsset;
    QPointer<Animator> animator;
};

/// An item's cell on a page of the book.
class CategoryItemButton : public Lockerfray::Catalog::CatalogItemView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* availableAtCityText MEMBER availableAtCityText REQUIRED)
    Q_PROPERTY(Engine::Button* itemButton MEMBER itemButton REQUIRED)

public:
    void InitItemButton(const CatalogItem& catalogItem);

private:
    Task<> OnButtonClick();

    QPointer<Label> availableAtCityText;
    QPointer<Button> itemButton;
    CatalogItem catalogItemUI;
};

/// The pop-up that shows one item up close.
class CategoryItemUI : public Lockerfray::Catalog::CatalogItemView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* btnOk MEMBER btnOk REQUIRED)

public:
    static constexpr auto SceneName = "CatalogItemUI";

    void InitItemData(const CatalogItem& item);
    static void UnloadScene() { Scenes::Remove(SceneName); }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnCatalogLoseFocus() { UnloadScene(); }

    QPointer<Button> btnOk;
};

} // namespace Lockerfray::Catalog
