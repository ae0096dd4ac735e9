#pragma once

#include "harness/ScriptedPlatform.h"
#include "model/TiedFacadeScaffold.h"
#include "model/VelkDesignResult.h"

#include <vector>

namespace lorvane {

/// A platform whose safe-height tables hold only the rows that a test adds.
class HandMadeTables
{
public:
    struct Row
    {
        TiePattern pattern;
        double bayLength;
        int tiedHeight; ///< In metres.
        TieType tie = TieType::ThroughTie;
        int loadClass = 3;
    };

    HandMadeTables();

    /// Adds rows, at every wind factor, to the pages that this scaffold is looked up in.
    void add(SafeHeightLookupType kind, const TiedFacadeScaffold& scaffold, std::initializer_list<Row> rows) const;

    ScriptedPlatform platform;
};

/// A scaffold with the default answers and an online wind record.
template<typename Kind = IndependentScaffold>
std::shared_ptr<Kind> scaffoldInWind(double windFactor = 26)
{
    auto scaffold = std::make_shared<Kind>();
    scaffold->windFactor = std::make_shared<OnLineWindMap>();
    scaffold->windFactor->windFactor = windFactor;
    return scaffold;
}

void chooseAddOns(TiedFacadeScaffold& scaffold, const std::vector<ScaffoldAddOnType>& types);
void chooseTowers(IndependentScaffold& scaffold, const std::vector<AttachedTowerScaffoldType>& types);

} // namespace lorvane
