/*
 * Turns a clip on the timeline into speech: entering it hands the line to the Guide on the
 * timeline's object, and leaving it silences the guide unless the line stays.
 */
#include "game/tutorial/guide/GuideLine.h"

#include "engine/animation/Timeline.h"
#include "game/tutorial/guide/Guide.h"

namespace Zarvex {
namespace {

struct GuideLineBehaviour : ClipBehaviour {
    GuideLineBehaviour(Guide& speaker, GuideLine& authored) : guide(&speaker), line(authored) {}

    void OnEnter() override { guide->Say(&line); }

    void OnExit() override
    {
        // The guide can be destroyed before the clip is left; the QPointer is null then.
        if (guide && !line.stays)
            guide->Say(nullptr);
    }

    const QPointer<Guide> guide;
    GuideLine& line;
};

} // namespace

std::unique_ptr<ClipBehaviour> GuideLine::CreateBehaviour(Timeline& timeline)
{
    Guide* guide = timeline.Get<Guide>();
    if (!guide)
        throw std::logic_error("A timeline with guide lines needs a Guide on its object");
    return std::make_unique<GuideLineBehaviour>(*guide, *this);
}

} // namespace Zarvex
