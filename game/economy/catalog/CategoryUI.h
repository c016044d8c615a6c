/*
 * Declares two behaviours that QML creates and wires: each widget, container and template comes in
 * through a required property, and the C++ side keeps it in a guarded handle. Data comes in
 * separately, through a public Init on each class that takes catalog records by const reference.
 * The rarity group keeps a star count that others can read, while the category page has a progress
 * bar to be filled from a category and an amount.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Slider.h"
#include "game/economy/catalog/CatalogModel.h"

namespace Lockerfray::Catalog {

/// The cells of one rarity on a page of the book.
class CategoryRarityUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* rarityName MEMBER rarityName REQUIRED)
    Q_PROPERTY(QObject* rarityContainerGroup MEMBER rarityContainerGroup REQUIRED)
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER cellTemplate REQUIRED)

public:
    void Init(const std::string& rarity, const std::vector<CatalogItem>& catalogItems);
    /// The stars found in this group.
    int StateAmountPerRarity() const { return stars; }

private:
    QPointer<Label> rarityName;
    SceneObject rarityContainerGroup;
    QPointer<Template> cellTemplate;
    // Starts at 0, so a group that has not been filled reports no stars.
    int stars = 0;
};

/// The page of one category: its items by rarity, and the stars found in it.
class CategoryUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(Engine::Animator* animator MEMBER animator REQUIRED)
    Q_PROPERTY(Engine::Label* categoryName MEMBER categoryName REQUIRED)
    Q_PROPERTY(Engine::Slider* starsProgressionBar MEMBER starsProgressionBar REQUIRED)
    Q_PROPERTY(Engine::Label* starsProgressionBarAmount MEMBER starsProgressionBarAmount REQUIRED)
    Q_PROPERTY(Engine::ScrollList* scrollRect MEMBER scrollRect REQUIRED)
    Q_PROPERTY(QQmlComponent* groupTemplate MEMBER groupTemplate REQUIRED)

public:
    void Init(const Category& category);

private:
    void Awake() override;
    // Only sets the trigger: the page is neither hidden nor destroyed here, so what is seen next
    // depends on how the animator answers "Back".
    void OnBackButtonClicked() { animator->SetTrigger("Back"); }
    void FillStarsProgressionBar(const Category& category, int stateAmount);

    QPointer<Button> backButton;
    QPointer<Animator> animator;
    QPointer<Label> categoryName;
    QPointer<Slider> starsProgressionBar;
    QPointer<Label> starsProgressionBarAmount;
    QPointer<ScrollList> scrollRect;
    QPointer<Template> groupTemplate;
};

} // namespace Lockerfray::Catalog
