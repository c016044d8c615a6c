#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Slider.h"
#include "game/core/player/ProgressionModel.h"

namespace Zarvex {

/// The hub's trophy bar, which plays the last auction's trophies and any rank-up.
class LobbyProgressionUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* cityNameTxt MEMBER cityNameTxt REQUIRED)
    Q_PROPERTY(Engine::Picture* cityPicture MEMBER cityPicture REQUIRED)
    Q_PROPERTY(Engine::Slider* trophiesSlider MEMBER trophiesSlider REQUIRED)
    Q_PROPERTY(Engine::Label* unlockCityTxt MEMBER unlockCityTxt REQUIRED)
    Q_PROPERTY(Engine::Label* gainTxt MEMBER gainTxt REQUIRED)
    /// The keys of the texts for those two labels, in which "VALUE" is filled in.
    Q_PROPERTY(QString city MEMBER city REQUIRED)
    Q_PROPERTY(QString gain MEMBER gain REQUIRED)
    Q_PROPERTY(Engine::Label* currentMilestoneLabel MEMBER currentMilestoneLabel REQUIRED)
    Q_PROPERTY(Engine::Label* nextMilestoneLabel MEMBER nextMilestoneLabel REQUIRED)
    Q_PROPERTY(bool useOrdinalmilestoneNumbers MEMBER useOrdinalmilestoneNumbers)
    Q_PROPERTY(QObject* trophiesToHud MEMBER trophiesToHud REQUIRED)
    /// Seconds for the whole length of the bar.
    Q_PROPERTY(float sliderUpdateTime MEMBER sliderUpdateTime)
    Q_PROPERTY(float openCitySelectionDelay MEMBER openCitySelectionDelay)
    Q_PROPERTY(float trophiesToHudAnimationTime MEMBER trophiesToHudAnimationTime)
    /// Whether the bar shows the last city.
    Q_PROPERTY(bool isAtTop MEMBER isAtTop NOTIFY isAtTopChanged)

public:
    using CityMilestone = ProgressionModel::CityMilestone;

    Task<> Init();
    void UpdateProgression() { Init(); }
    Task<> UpdateTrophies(std::vector<CityMilestone> milestones, int rank);
    Task<> AnimateTrophySlider(CityMilestone milestone, int rank, int trophiesGained);
    void SetupSliderAnimation(const CityMilestone& milestone, int rank, int trophiesGained);

    /// From 0 to 1; a city with no way to go is full.
    static float GetTrophySliderValue(const CityMilestone& milestone, int trophies);
    std::string getMilestoneString(int rank) const;
    static std::string AddOrdinalString(int number);

Q_SIGNALS:
    void rankUpEvent();
    void isAtTopChanged();

private:
    void Awake() override;

    void ShowTexts();

    QPointer<Label> cityNameTxt;
    QPointer<Picture> cityPicture;
    QPointer<Slider> trophiesSlider;
    QPointer<Label> unlockCityTxt;
    QPointer<Label> gainTxt;
    QString city;
    QString gain;
    QPointer<Label> currentMilestoneLabel;
    QPointer<Label> nextMilestoneLabel;
    bool useOrdinalmilestoneNumbers = false;
    SceneObject trophiesToHud;
    float sliderUpdateTime = 1;
    float openCitySelectionDelay = 1;
    float trophiesToHudAnimationTime = 1.5f;
    bool isAtTop = false;

    std::string shownCityId;
    std::optional<CityMilestone> nextCity;
};

} // namespace Zarvex
