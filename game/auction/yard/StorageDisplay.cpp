/*
 * Turns one lot of an auction room into props on the floor of a storage unit and handles the taps
 * that collect them. Init must run first, since Distribute reads the room and the box
 * configurations that it stores. Distribute clears the previous lot, creates a prop for each item
 * and then each box, and places them with the room's seed. Tapping a box may produce a further
 * item prop, which is tapped in its turn. The sets of untapped items and boxes shrink with each
 * accepted tap.
 */
#include "game/auction/yard/StorageDisplay.h"

#include "engine/core/JsonFields.h"
#include "engine/device/Resources.h"
#include "engine/world/Camera.h"
#include "game/auction/room/AuctionSignals.h"
#include "game/auction/screens/collect/ItemInfo.h"
#include "game/auction/yard/LotLayout.h"
#include "game/core/config/ConfigDownloader.h"
#include "game/core/config/ItemRepository.h"

namespace Zarvex {
namespace {

constexpr auto Placeholder = "placeholder";

/// The server names the model. Resources are looked up and not opened by path, so it cannot name one elsewhere.
SceneObject InstantiateModel(const std::string& folder, const std::string& archive, std::string_view complaint,
                             SceneObject parent)
{
    Template* model = Resources::LoadTemplate(folder + archive);
    if (!model)
        Log::Error("{} {}", complaint, archive);

    // An unknown model falls back to the placeholder of the same folder, so the lot keeps its
    // number of props.
    const SceneObject prop = Instantiate(model ? model : Resources::LoadTemplate(folder + Placeholder), parent);
    prop.SetProperty("castsShadow", true);
    prop.SetName(model ? archive : Placeholder);
    return prop;
}

Footprint FootprintOf(SceneObject prop)
{
    // The bounds start at the prop's own position and grow with each box collider below it. They
    // are in world units, and PositionProps takes them before it turns any prop.
    Bounds bounds{prop.Position(), prop.Position()};
    for (const BoxCollider* collider : prop.GetAllInChildren<BoxCollider>())
        bounds.Encapsulate(collider->WorldBounds());
    return {bounds.Size().x(), bounds.Size().z()};
}

} // namespace

void StorageDisplay::Init(std::shared_ptr<IAuctionRoom> auctionRoom)
{
    animator = Get<Animator>();
    room = std::move(auctionRoom);
    // Starting from an empty repository keeps the configurations of an earlier Init from
    // lingering.
    boxConfigRepository = {};
    for (const BoxConfig& config : GameServices::GetService<IConfigDownloader>()->GetBoxConfigs())
        boxConfigRepository.AddConfig(config);
}

void StorageDisplay::Distribute(int lot)
{
    lotIndex = lot;
    for (const SceneObject& prop : std::exchange(currentProps, {}))
        prop.Destroy();
    lotItems.clear();
    lotBoxes.clear();

    const int seed = room->GetLotRandomSeed(lot);
    Log::Info("Random Seed: {}", seed);
    for (const Auction::ItemData& item : room->GetItemIds(lot))
        currentProps.push_back(InstantiateItemPrefab(item));
    // The index follows the order of GetBoxes, and OnBoxClicked later uses it to find the same box
    // in that list.
    for (int boxIndex = 0; const BoxData& box : room->GetBoxes(lot))
        currentProps.push_back(InstantiateBoxPrefab(box, boxIndex++));
    PositionProps(seed);
}

SceneObject StorageDisplay::InstantiateItemPrefab(const Auction::ItemData& item)
{
    const auto config = GameServices::GetService<IItemRepository>()->TryGetConfig(item.Id);
    if (!config)
        Log::Error("Missing Config! {}", item.Id);

    const std::string archive = config ? config->Archive : Placeholder;
    const SceneObject prop = InstantiateModel(ITEM_PREFAB_BASE_PATH, archive, "MissingResource", propGroup);
    if (ItemInfo* info = prop.Get<ItemInfo>(); info && config)
        info->price = float(Engine::JsonFields::Number(config->Price));
    LotItem* lotItem = prop.Add<LotItem>(item);
    lotItem->OnItemClicked.Add(this, &StorageDisplay::OnItemClicked);
    lotItems.insert(lotItem);
    return prop;
}

SceneObject StorageDisplay::InstantiateBoxPrefab(const BoxData& box, int boxIndex)
{
    const bool isKnown = boxConfigRepository.HasConfig(box.BoxId);
    if (!isKnown)
        Log::Error("Missing Box Config! {}", box.BoxId);

    const std::string archive = isKnown ? boxConfigRepository.GetConfig(box.BoxId).Archive : Placeholder;
    const SceneObject prop = InstantiateModel(BOX_PREFAB_BASE_PATH, archive, "Missing BoxArchive", propGroup);
    LotBox* lotBox = prop.Add<LotBox>(boxIndex);
    lotBox->OnBoxClicked.Add(this, &StorageDisplay::OnBoxClicked);
    lotBoxes.insert(lotBox);
    return prop;
}

void StorageDisplay::PositionProps(int seed)
{
    std::vector<Footprint> footprints;
    // Footprints keep the order of currentProps, so the index in a placement refers to the same
    // prop in both lists.
    std::ranges::transform(currentProps, std::back_inserter(footprints), FootprintOf);

    // The unit is built in metres, while its props are drawn larger than life: the spacing is in the unit's metres.
    const QVector3D metre = Object().WorldScale();
    const LayoutRules rules{.floor = {unitaryRoom.WorldScale().x(), unitaryRoom.WorldScale().z()},
                            .spacing = {spacingInMetersX * metre.x(), spacingInMetersZ * metre.z()},
                            .angleRange = angleRange};
    // The room node sits at the centre of the floor, so half its width and depth lead to the back
    // left corner. A floor of 5 by 3 around the origin gives x = -2.5 and z = 1.5.
    const QVector3D backLeft = unitaryRoom.Position() + QVector3D(-rules.floor.width, 0, rules.floor.depth) / 2;

    for (const Placement& placement : LayOutLot(footprints, rules, seed)) {
        const SceneObject prop = currentProps[placement.prop];
        // Depth is counted from the back towards smaller z. With the corner at (-2.5, 1.5), a prop
        // 1 from the left and 0.5 from the back lands at x = -1.5 and z = 1.
        prop.SetPosition(backLeft + QVector3D(placement.fromLeft, prop.LocalScale().y() / 2, -placement.fromBack));
        prop.SetLocalRotation(QQuaternion::fromAxisAndAngle(0, 1, 0, placement.degrees));
    }
}

bool StorageDisplay::TakesTapOn(SceneObject prop) const
{
    Log::Info("{} Clicked!", prop.Name());
    return collecting && room->GetAuctionStatus() == AuctionStatus::REWARDS;
}

void StorageDisplay::OnItemClicked(LotItem* item)
{
    if (!TakesTapOn(item) || item->collected)
        return;

    const Camera* camera = Camera::Main();
    const QVector3D onScreen = camera ? camera->WorldToScreenPoint(item->Object().Position()) : QVector3D();
    GameServices::GetService<SignalDispatcher>()->Dispatch(
        OnCollectItemSignal{.Item = item->Item, .ScreenPosition = onScreen});
    // The flag makes a repeated tap on the same item return early.
    item->collected = true;
    item->Collect();
    lotItems.erase(item);
}

void StorageDisplay::OnBoxClicked(LotBox* box)
{
    if (!TakesTapOn(box) || box->collected)
        return;

    const std::vector<BoxData> boxes = room->GetBoxes(lotIndex);
    // An index past the end of the list gives an empty item, and an empty id opens the box without
    // a prop.
    const auto content =
        box->BoxIndex < std::ssize(boxes) ? boxes[std::size_t(box->BoxIndex)].Item : Auction::ItemData();
    box->collected = true;
    // The new item enters lotItems before the box leaves lotBoxes, so IsEmpty cannot turn true in
    // between.
    box->OpenBox(content.Id.empty() ? SceneObject() : InstantiateItemPrefab(content));
    lotBoxes.erase(box);
}

} // namespace Zarvex
