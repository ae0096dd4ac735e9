#pragma once

#include "model/Cloneable.h"
#include "model/Enum/Enumerations.h"
#include "model/Observable.h"

#include <map>
#include <memory>

namespace lorvane {

/// Something that a tied scaffold carries. Each kind names its key in the scaffold's map as `Key`.
class MainScaffoldAddOn : public Observable
{
public:
    using Family = MainScaffoldAddOn;

    /// A new add-on of that kind, with its defaults; null for `None`.
    static std::shared_ptr<MainScaffoldAddOn> create(ScaffoldAddOnType type);

    virtual std::shared_ptr<MainScaffoldAddOn> clone() const = 0;
};

using MainScaffoldAddOns = std::map<ScaffoldAddOnType, std::shared_ptr<MainScaffoldAddOn>>;

class AddOnPavementLift final : public Cloneable<AddOnPavementLift, MainScaffoldAddOn>
{
public:
    static constexpr auto Key = ScaffoldAddOnType::PavementLift;

    Field<PavementLiftStabilisation> stablilisationType{this, "stablilisationType",
                                                        PavementLiftStabilisation::PlanBracingAtPavLift};
};

class Bridge : public MainScaffoldAddOn
{
public:
    static constexpr int DefaultLiftsSupported = 8;

    /// How many tiers of beams it takes to carry these lifts. One carries ten, or eight with two inside boards.
    static constexpr int beamsFor(int lifts, int insideBoards)
    {
        const int liftsPerBeam = insideBoards == 2 ? 8 : 10;
        return (lifts + liftsPerBeam - 1) / liftsPerBeam;
    }

    Field<int> maxNoOfLiftSupported{this, "maxNoOfLiftSupported", DefaultLiftsSupported};
};

class AddOnTwoBayBridge final : public Cloneable<AddOnTwoBayBridge, Bridge>
{
public:
    static constexpr auto Key = ScaffoldAddOnType::TwoBayBridge;
};

class AddOnThreeBayBridge final : public Cloneable<AddOnThreeBayBridge, Bridge>
{
public:
    static constexpr auto Key = ScaffoldAddOnType::ThreeBayBridge;
};

class AddOnCantileverFan final : public Cloneable<AddOnCantileverFan, MainScaffoldAddOn>
{
public:
    static constexpr auto Key = ScaffoldAddOnType::CantileverFan;
};

class AddOnHopupBracket final : public Cloneable<AddOnHopupBracket, MainScaffoldAddOn>
{
public:
    static constexpr auto Key = ScaffoldAddOnType::HopUpBracketPlatform;
};

class AddOnCantileverPlatform final : public Cloneable<AddOnCantileverPlatform, MainScaffoldAddOn>
{
public:
    static constexpr auto Key = ScaffoldAddOnType::CantileverPlatform;
};

} // namespace lorvane
