/*
 * Finds the tabulated designs that are tall enough for a scaffold and works out their tie and leg
 * loads. PerformCheck tries every combination of tie type, table, pattern and bay and keeps all
 * that reach, while PerformAddOnCheck stops at the first candidate that does. Both go through a
 * SafeHeightsReader, which gets the scaffold's fixed inputs once and the candidate's before each
 * reading. The remaining functions change a design in place: one lowers its safe height to suit an
 * add-on, the others fill in its loads. A bridge's leg load builds on the one already in the
 * design, so the plain scaffold must be calculated first.
 */
#include "calculations/VelkChecker.h"

#include "SafeHeightTable/SafeHeightsReader.h"
#include "SafeHeightTable/TableFiles.h"
#include "Utilities/NumberComparer.h"
#include "calculations/ResultInternalCalculator/LegLoadCalculator.h"
#include "calculations/ResultInternalCalculator/TieCalculator.h"
#include "calculations/VelkResult.h"

#include <algorithm>

namespace lorvane::VelkChecker {

namespace {

bool isWithinTables(const TiedFacadeScaffold& scaffold)
{
    // The pointer is tested before it is followed. The lookups below use the wind factor without
    // another test, so both checks must call this first.
    return scaffold.windFactor.get() && scaffold.windFactor->windFactor <= TableFiles::WindFactorColumns.back();
}

/// The two light load classes are only for low, sheltered and lightly built scaffolds.
int lookupLoadClass(const TiedFacadeScaffold& scaffold, SafeHeightLookupType table)
{
    // The limits themselves still count as light: a wind factor of 30 or a height of exactly 10 m
    // does not force the heavier class.
    const bool needsGeneralPurpose = scaffold.windFactor->windFactor > 30 || scaffold.height > 10
                                     || scaffold.permeability == FacadePermeability::Permeable
                                     || insideBoards(scaffold.boards) == 2
                                     || scaffold.cladding == ScaffoldCladding::Sheeting || isTower(table);
    const int loadClass = LoadClass(scaffold.usage);
    // Only ever raises the class; a usage heavier than general purpose keeps its own.
    return needsGeneralPurpose ? std::max(loadClass, LoadClass(ScaffoldUsage::GeneralPurpose)) : loadClass;
}

SafeHeightsReader readerFor(const TiedFacadeScaffold& scaffold, TransomType transom, ScaffoldLift lift)
{
    // Holds only what stays the same for every candidate. The tie type, pattern, bay and load
    // class are set in lookUp.
    SafeHeightsReader reader;
    reader.SetBasicInputToFindTable(transom, scaffold.tubeMaterialType, scaffold.cladding, scaffold.permeability, lift);
    return reader;
}

/// The table's design for the candidate, whether or not it reaches the scaffold; null where there is no data.
DesignPtr lookUp(SafeHeightsReader& reader, const TiedFacadeScaffold& scaffold, SafeHeightLookupType table,
                 const AddOnCandidate& candidate)
{
    // The reader keeps its inputs between calls, so all that vary are set again before ReadData.
    // The main boards are the tables' fixed number, not the scaffold's.
    reader.UpdateBasicInputToFindTable(candidate.tieType);
    reader.SetInputToFindDesingResults(lookupLoadClass(scaffold, table), TableFiles::MainBoards,
                                       insideBoards(scaffold.boards), scaffold.windFactor->windFactor,
                                       candidate.tiePattern, candidate.bayLength);
    return reader.ReadData(table) ? reader.GetVelkDesingResult(scaffold.height) : nullptr;
}

/// Null unless the candidate reaches the scaffold.
DesignPtr GetDesignResult(SafeHeightsReader& reader, const TiedFacadeScaffold& scaffold, SafeHeightLookupType table,
                          const AddOnCandidate& candidate, bool doubleStandards)
{
    DesignPtr design = lookUp(reader, scaffold, table, candidate);
    // Must come before the test below, because reaches measures a design with double standards by
    // its doubled height.
    if (design && doubleStandards)
        design->doubleStandardDesRes = DoubleStandardDesResult::CalculateDoubleStandardDesignResult(scaffold, *design);
    return design && reaches(*design, scaffold) ? design : nullptr;
}

std::vector<TieType> tieTypesFor(const TiedFacadeScaffold& scaffold)
{
    using enum TieType;
    // Inside boards decide before the cladding does: with them only the V-tie types are tried,
    // whatever the scaffold wears.
    if (insideBoards(scaffold.boards) > 0)
        return {VTie, VTieAndStructuralTransom};
    switch (scaffold.cladding) {
    case ScaffoldCladding::Sheeting: return {ThroughTie};
    case ScaffoldCladding::DebrisNetting: return {ThroughTie, TiesToRearOnly, ThroughTieAndStructuralTransom};
    default: return {ThroughTie, TiesToRearOnly};
    }
}

std::vector<SafeHeightLookupType> tablesFor(TransomType transom)
{
    using enum SafeHeightLookupType;
    if (transom == TransomType::TubeAndfitting)
        return {Independent_TubeAndFitting};
    // Both tables are tried, so the same pattern, bay and tie can yield two designs, one unbraced
    // and one braced.
    return {Independent_UnbracedClavix, Independent_BracedClavix};
}

LegLoadCalculator legLoadCalculator(const TiedFacadeScaffold& scaffold, const VelkDesignResult& design)
{
    LegLoadCalculator calculator(scaffold.tubeMaterialType);
    calculator.scaffoldHeight = scaffold.height;
    calculator.workingLoad = workingLoadOf(scaffold.usage);
    calculator.noOfInsideBoard = insideBoards(scaffold.boards);
    calculator.noOfMainBoard = mainBoards(scaffold.boards);
    // The bay length and the bracing come from the design found, the rest from the scaffold. A
    // design must therefore have both before its leg load is worked out.
    calculator.maxBayLength = design.bayLength;
    calculator.ledgerBracingRequired = design.isLedgerBracingRequired;
    calculator.liftHeight = scaffold.liftHeight;
    calculator.cladding = scaffold.cladding;
    calculator.permeability = scaffold.permeability;
    return calculator;
}

/// The worst load of one leg that stands on the bridge, in kN.
double bridgedLegLoad(LegLoadCalculator& calculator, const TiedFacadeScaffold& scaffold, const Bridge& bridge)
{
    const int lifts = bridge.maxNoOfLiftSupported;
    // Takes a pointer to one of the calculator's methods. Default arguments do not apply through
    // such a pointer, so the lifts are passed explicitly. The result is read at once, as the next
    // calculation overwrites it.
    const auto loadBy = [&](auto calculation) {
        (calculator.*calculation)(lifts);
        return calculator.MaxUnfactoredLegLoad;
    };

    double load = loadBy(&LegLoadCalculator::DoIndependentLegLoadCalculation);
    // Each add-on is calculated by itself and the greatest load kept; the effects of a fan and a
    // hop-up are not added together.
    if (scaffold.has(ScaffoldAddOnType::CantileverFan))
        load = std::max(load, loadBy(&LegLoadCalculator::DoCantileverFanLegLoadCalculation));
    if (scaffold.has(ScaffoldAddOnType::HopUpBracketPlatform))
        load = std::max(load, loadBy(&LegLoadCalculator::DoHopupBracketLegLoadCalculation));
    return load;
}

} // namespace

DesignList PerformCheck(const TiedFacadeScaffold& scaffold, bool doubleStandards)
{
    if (!isWithinTables(scaffold))
        return {};

    DesignList designs;
    // One reader serves the whole search, since only the candidate changes inside the loops.
    SafeHeightsReader reader = readerFor(scaffold, scaffold.transomType, scaffold.liftHeight);
    for (const TieType tie : tieTypesFor(scaffold)) {
        for (const SafeHeightLookupType table : tablesFor(scaffold.transomType)) {
            for (const TiePattern pattern : TableFiles::TiePatterns) {
                // Candidates that fall short leave a null in the list, and these are removed after
                // the loops. The designs left stay in the order of the search: by tie type, then
                // table, pattern and bay.
                for (const double bay : TableFiles::BayLengths)
                    designs.push_back(GetDesignResult(reader, scaffold, table, {pattern, bay, tie}, doubleStandards));
            }
        }
    }
    std::erase(designs, nullptr);
    return designs;
}

// The order of the candidates is the order of preference: the first that reaches the scaffold is
// returned and the rest are not tried. Null means that none does, or that the wind is beyond the
// tables.
DesignPtr PerformAddOnCheck(const TiedFacadeScaffold& scaffold, SafeHeightLookupType table,
                            const std::vector<AddOnCandidate>& candidates, bool doubleStandards)
{
    if (!isWithinTables(scaffold))
        return nullptr;

    // Whatever the scaffold is made of, its towers are tube and fitting, and a loading bay has 2 m lifts.
    SafeHeightsReader reader =
        readerFor(scaffold, isTower(table) ? TransomType::TubeAndfitting : scaffold.transomType.get(),
                  table == SafeHeightLookupType::LoadingBay ? ScaffoldLift::UpTo2mLift : scaffold.liftHeight.get());
    for (const AddOnCandidate& candidate : candidates) {
        if (DesignPtr design = GetDesignResult(reader, scaffold, table, candidate, doubleStandards))
            return design;
    }
    return nullptr;
}

bool reaches(const VelkDesignResult& design, const TiedFacadeScaffold& scaffold)
{
    // With double standards the reach is worked out afresh from the design as it now stands, not
    // read from the result stored in it.
    const double reach = design.hasDoubleStandards()
                             ? DoubleStandardDesResult::CalculateDoubleStandardDesignResult(scaffold, design).safeHeight
                             : design.safeHeight.get();
    return NumberComparer::isGreaterThanOrEqual(reach, scaffold.height);
}

void UpdateSafeHeightInDesignResult(VelkDesignResult& design, const TiedFacadeScaffold& scaffold,
                                    IndependentAddonType kind)
{
    const auto table = VelkResult::GetSafeHeightLookupType(kind, scaffold.transomType, design.isLedgerBracingRequired);
    // An add-on without a table of its own puts no limit on the height, so the design stays as it
    // is.
    if (!table)
        return;

    SafeHeightsReader reader = readerFor(scaffold, scaffold.transomType, scaffold.liftHeight);
    const DesignPtr tabulated = lookUp(reader, scaffold, *table, {design.tiePattern, design.bayLength, design.tieType});
    // The height can only go down. Calling this for several add-ons in turn therefore leaves the
    // lowest of their heights, in whatever order they come.
    if (!tabulated || design.safeHeight <= tabulated->safeHeight)
        return;

    design.safeHeight = tabulated->safeHeight;
    // The table and page change with the height, so that the design keeps naming the source of the
    // figure it shows.
    design.safeHeightLookUpTable = tabulated->safeHeightLookUpTable;
    design.pageName = tabulated->pageName;
    if (auto doubled = design.doubleStandardDesRes.get()) {
        // Worked out after the safe height has been lowered, because the design is passed in. Only
        // the height is replaced; the other values of the doubled result stay.
        doubled->height = DoubleStandardDesResult::CalculateDoubleStandardDesignResult(scaffold, design).height;
        design.doubleStandardDesRes = doubled;
    }
}

void CalculateAll(const TiedFacadeScaffold& scaffold, const DesignList& designs)
{
    // Gives each design the loads of the plain scaffold, which the bridge calculations later start
    // from.
    for (const DesignPtr& design : designs) {
        CalculateTieDutyandFrequency(scaffold, *design, IndependentAddonType::None);
        CalculateLegLoad(scaffold, *design, IndependentAddonType::None);
    }
}

void CalculateTieDutyandFrequency(const TiedFacadeScaffold& scaffold, VelkDesignResult& design,
                                  IndependentAddonType kind)
{
    TieCalculator calculator;
    calculator.scaffoldHeight = scaffold.height;
    calculator.maxBayLength = design.bayLength;
    calculator.isTopliftTied = design.isTopLiftTied;
    calculator.windFactor = scaffold.windFactor->windFactor;
    // Read from the scaffold, not from the kind, so a fan's wind load is in the tie duty even when
    // the kind is None.
    calculator.isContainsCantileverFan = scaffold.has(ScaffoldAddOnType::CantileverFan);
    calculator.maxLiftHeigh = scaffold.liftHeight;
    calculator.cladding = scaffold.cladding;
    calculator.permeability = scaffold.permeability;
    calculator.tiePattern = design.tiePattern;
    // The cast gives null for any other kind of wind map. The calculator then keeps its default of
    // an online map and ignores the site.
    if (const auto offline = std::dynamic_pointer_cast<OffLineWindMap>(scaffold.windFactor.get())) {
        calculator.isOnlineWindmap = false;
        calculator.site = offline->siteWindShielding;
    }

    double tiesPerPosition = 1;
    if (kind == IndependentAddonType::LoadingBay) {
        calculator.DoLoadingBayTieCalculation();
    } else if (kind == IndependentAddonType::LadderAccess) {
        calculator.DoLadderAccessTieCalculation();
    } else {
        calculator.DoIndependentCalculate();
        // Two ties share a position once the duty exceeds the limit; a duty equal to it keeps one.
        // If 14 kN is over the limit, each tie gets 7 kN and half the area. Ties beside a tower
        // are not doubled here.
        if (calculator.Td > HeavyTieDuty)
            tiesPerPosition = 2;
    }

    design.calculatedTieDuty = calculator.Td / tiesPerPosition;
    design.tieDuty = design.calculatedTieDuty;
    design.tieFrequency = calculator.Tf / tiesPerPosition;
    // Classified again from the shared duty, as the calculator's own class belongs to the
    // undivided one.
    design.tieDutyClassification = getTieDutyClassification(design.tieDuty);
}

void CalculateLegLoad(const TiedFacadeScaffold& scaffold, VelkDesignResult& design, IndependentAddonType kind)
{
    using enum IndependentAddonType;
    LegLoadCalculator calculator = legLoadCalculator(scaffold, design);

    switch (kind) {
    case None: calculator.DoIndependentLegLoadCalculation(); break;
    case CantileverFan: calculator.DoCantileverFanLegLoadCalculation(); break;
    case HopupBracket: calculator.DoHopupBracketLegLoadCalculation(); break;
    case CantileverPlatform: calculator.DoCantileverPlatformLegLoadCalculation(); break;
    case LadderAccess: calculator.DoLadderAccessTowerLegLoadCalculation(); break;
    case LoadingBay: calculator.DoLoadingBayTowerLegLoadCalculation(); break;
    // The leg beside an opening carries half a bay of the full scaffold, and half the span of the bridged lifts.
    case TwoBayBridge:
        // Reads the LegLoad already in the design, so the plain calculation must have run, and
        // this must run only once for it: a second call would halve the sum again. The scaffold
        // must have the bridge, as the add-on is followed without a test. With 20 kN before and 12
        // kN from the bridged lifts, the result is 10 + 12 = 22 kN.
        design.LegLoad =
            design.LegLoad / 2 + bridgedLegLoad(calculator, scaffold, *scaffold.addOn<AddOnTwoBayBridge>());
        return;
    case ThreeBayBridge:
        // Half of a three-bay span is one and a half bays, hence the factor: the same 20 kN and 12
        // kN give 10 + 18 = 28 kN.
        design.LegLoad =
            design.LegLoad / 2 + 1.5 * bridgedLegLoad(calculator, scaffold, *scaffold.addOn<AddOnThreeBayBridge>());
        return;
    }
    // Every kind but the bridges replaces the load outright, so these can be run again without
    // harm.
    design.LegLoad = calculator.MaxUnfactoredLegLoad;
}

} // namespace lorvane::VelkChecker
