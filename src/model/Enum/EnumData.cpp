/*
 * Translates enumeration members into numbers and texts, and back, through constant arrays indexed
 * by the member's underlying value. Forward look-ups go through rowOf() and reverse ones through
 * memberWith(), which searches the same array, so the two directions cannot disagree. The arrays
 * carry no keys: reordering an enumeration without its arrays changes results silently. Classing a
 * tie duty is different, being a search for the first limit that is high enough.
 */
#include "model/Enum/EnumData.h"

#include "Utilities/MathUtility.h"

#include <algorithm>
#include <array>

namespace lorvane {

namespace {

// Every table has one row for each member, in the members' order.

constexpr std::array LoadClasses{1, 2, 3, 4};
constexpr std::array WorkingLoads{0.75, 1.5, 2.0, 3.0};
// Follows TubeMaterialType: 0.0437 kN/m for the 4 mm wall, 0.0356 kN/m for the 3.2 mm one.
constexpr std::array TubeWeights{0.0437, 0.0356};
// A lift counts as the top of its range, so UpTo2mLift is taken as a full 2 m.
constexpr std::array LiftHeights{2.0, 3.0};
constexpr std::array SeasonIndices{0, 1, 2, 3};

/// The greatest duty of each class in kN. `ExtraTies` has none.
constexpr std::array TieDutyLimits{0.0, 2.7, 3.5, StandardTieDuty, ClassBTieDuty, HeavyTieDuty};

struct Width
{
    int mainBoards;
    int insideBoards;
    // Holds UTF-8, since some texts contain an en dash; QString decodes a char pointer as UTF-8.
    const char* text;
};

// ScaffoldBoards::FourPlusTwo has the value 3 and so reads the fourth row, 4 main and 2 inside
// boards.
constexpr std::array Widths{
    Width{3, 0, "3 boards wide"},
    Width{4, 0, "3 – 4 boards wide"},
    Width{4, 1, "3 – 4 main boards and up to 1 inside board wide"},
    Width{4, 2, "3 – 4 main boards and up to 2 inside boards wide"},
    Width{5, 0, "3 – 5 boards wide"},
    Width{5, 1, "3 – 5 main boards and up to 1 inside board wide"},
    Width{5, 2, "3 – 5 main boards and up to 2 inside boards wide"},
};

// These spellings work both ways: Name() returns them and GetTubeMaterialType() accepts nothing
// else, so changing one also changes which input is recognised.
constexpr std::array TubeMaterialNames{"Steel4mm235", "Steel3_2mm355"};
constexpr std::array TransomNames{"TubeAndfitting", "Prefabricated"};
constexpr std::array PermeabilityNames{"Impermeable", "Permeable"};
constexpr std::array LiftNames{"2m", "3m"};
constexpr std::array CladdingNames{"Unclad", "DebrisNetting", "Sheeting", "BrickGuards"};
// Shorter than the enumerators: TiedPavLift is "Ties" here, so the enumerator's own name is not
// found by GetPavementLift().
constexpr std::array PavementLiftNames{"PlanBracing", "Ties", "ReducedHeight"};
constexpr std::array SurroundingsNames{"City", "Woodland", "Country", "Sea"};
constexpr std::array SeasonNames{"Spring", "Summer", "Autumn", "Winter"};
constexpr std::array BoardedLiftsNames{"PartBoarded", "FullyBoarded"};
constexpr std::array TiePatternNames{"TieA", "TieD"};
constexpr std::array TieTypeNames{"ThroughTie", "VTie", "VTie StruTran", "TiesToRearOnly", "ThroughTie StruTran"};
constexpr std::array TieDutyNames{"None",      "VeryLightDuty", "LightDuty", "StandardDutyClassA", "StandardDutyClassB",
                                  "HeavyDuty", "ExtraTies"};
constexpr std::array StructuralTransomNames{"None", "EveryNode", "LedgerBracedNode"};

template<typename Enum, typename Row, size_t Count>
const Row& rowOf(Enum member, const std::array<Row, Count>& table)
{
    // at() throws std::out_of_range for a value past the table. A negative value turns into a huge
    // index and throws too.
    return table.at(static_cast<size_t>(member));
}

template<typename Enum, typename Value, typename Row, size_t Count>
std::optional<Enum> memberWith(const Value& value, const std::array<Row, Count>& table)
{
    // Compares for equality from the front, so text must match in case and spacing, and the first
    // of any equal rows would win.
    const auto row = std::find(table.begin(), table.end(), value);
    if (row == table.end())
        return std::nullopt;
    // The row's position is the member's value: load class 3 is found at position 2, which is
    // GeneralPurpose.
    return static_cast<Enum>(row - table.begin());
}

} // namespace

int LoadClass(ScaffoldUsage usage)
{
    return rowOf(usage, LoadClasses);
}

std::optional<ScaffoldUsage> GetScaffoldUsage(int loadClass)
{
    // A class outside 1 to 4 gives nullopt.
    return memberWith<ScaffoldUsage>(loadClass, LoadClasses);
}

double workingLoadOf(ScaffoldUsage usage)
{
    return rowOf(usage, WorkingLoads);
}

double weightPerMetre(TubeMaterialType tube)
{
    return rowOf(tube, TubeWeights);
}

int mainBoards(ScaffoldBoards boards)
{
    return rowOf(boards, Widths).mainBoards;
}

int insideBoards(ScaffoldBoards boards)
{
    return rowOf(boards, Widths).insideBoards;
}

QString getWidthText(ScaffoldBoards boards)
{
    return rowOf(boards, Widths).text;
}

double metres(ScaffoldLift lift)
{
    return rowOf(lift, LiftHeights);
}

bool isClad(ScaffoldCladding cladding)
{
    return cladding == ScaffoldCladding::DebrisNetting || cladding == ScaffoldCladding::Sheeting;
}

int Index(Season season)
{
    return rowOf(season, SeasonIndices);
}

std::optional<Season> getSeason(int index)
{
    return memberWith<Season>(index, SeasonIndices);
}

TieDutyClassification getTieDutyClassification(double tieDuty)
{
    // Rounding comes first so that a tiny excess does not lift a tie into the next class: 6.104
    // becomes 6.10 and stays in class A, while 6.106 becomes 6.11 and moves to class B.
    const double rounded = MathUtility::RoundToDigit(tieDuty, RoundToDigitType::Two);
    const auto* limit = std::ranges::find_if(TieDutyLimits, [&](double greatest) { return rounded <= greatest; });
    // The limits are one row shorter than the enumeration. A duty above 12.2 matches none, so the
    // search ends at position 6, which is ExtraTies. Zero or less stops at position 0, None.
    return static_cast<TieDutyClassification>(limit - TieDutyLimits.begin());
}

QString Name(TubeMaterialType member)
{
    return rowOf(member, TubeMaterialNames);
}

QString Name(TransomType member)
{
    return rowOf(member, TransomNames);
}

QString Name(FacadePermeability member)
{
    return rowOf(member, PermeabilityNames);
}

QString Name(ScaffoldLift member)
{
    return rowOf(member, LiftNames);
}

QString Name(ScaffoldCladding member)
{
    return rowOf(member, CladdingNames);
}

QString Name(PavementLiftStabilisation member)
{
    return rowOf(member, PavementLiftNames);
}

QString Name(WindSiteSurroundings member)
{
    return rowOf(member, SurroundingsNames);
}

QString Name(Season member)
{
    return rowOf(member, SeasonNames);
}

QString Name(ScaffoldBoardedLifts member)
{
    return rowOf(member, BoardedLiftsNames);
}

QString Name(TiePattern member)
{
    return rowOf(member, TiePatternNames);
}

QString Name(TieType member)
{
    return rowOf(member, TieTypeNames);
}

QString Name(TieDutyClassification member)
{
    return rowOf(member, TieDutyNames);
}

QString Name(StrcturalTransomType member)
{
    return rowOf(member, StructuralTransomNames);
}

std::optional<TubeMaterialType> GetTubeMaterialType(const QString& name)
{
    return memberWith<TubeMaterialType>(name, TubeMaterialNames);
}

std::optional<TransomType> GetTransomType(const QString& name)
{
    return memberWith<TransomType>(name, TransomNames);
}

std::optional<FacadePermeability> GetFacadePermeability(const QString& name)
{
    return memberWith<FacadePermeability>(name, PermeabilityNames);
}

std::optional<ScaffoldLift> GetScaffoldLift(const QString& name)
{
    return memberWith<ScaffoldLift>(name, LiftNames);
}

std::optional<ScaffoldCladding> GetCladding(const QString& name)
{
    return memberWith<ScaffoldCladding>(name, CladdingNames);
}

std::optional<PavementLiftStabilisation> GetPavementLift(const QString& name)
{
    return memberWith<PavementLiftStabilisation>(name, PavementLiftNames);
}

std::optional<WindSiteSurroundings> GetWindSiteSurroundings(const QString& name)
{
    return memberWith<WindSiteSurroundings>(name, SurroundingsNames);
}

} // namespace lorvane
