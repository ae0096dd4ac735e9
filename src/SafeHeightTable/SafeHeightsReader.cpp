/*
 * Turns one scaffold configuration into a design by way of two CSV look-ups. The index gives the
 * page name for the cladding, facade, transom, lift and tie; the page gives the tied and untied
 * heights for the load class, boards, bay, pattern and wind factor. The inputs are kept as
 * members, and the design is built from them as well as from the heights found. So set them before
 * ReadData, and leave them alone until GetVelkDesingResult has been called.
 */
#include "SafeHeightTable/SafeHeightsReader.h"

#include "SafeHeightTable/Condition.h"
#include "SafeHeightTable/TableFiles.h"
#include "model/GlobalMethod.h"
#include "platform/Platform.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lorvane {

using TableFiles::code;

namespace {

// Counted from 0: columns 0 to 5 of a page row hold the six key numbers that readColumn matches.
constexpr size_t TiedColumn = 6;
constexpr size_t UntiedColumn = 7;

/// In metres. Netting and sheeting need right-angle couplers on their transoms above this.
constexpr double CladCouplerHeight = 15.01;

// Puts the values on columns 0, 1, 2 and so on, so their order in the list must be the column
// order of the file.
Condition startingWith(std::initializer_list<int> values)
{
    Condition condition;
    int column = 0;
    for (const int value : values)
        condition.addCondition(column++, value);
    return condition;
}

/// The whole number at the start of a field; 0 if there is none, or if it is too large.
int storedValue(const std::vector<std::string_view>& row, size_t column)
{
    std::string_view field = column < row.size() ? row[column] : "";
    // For a blank field the search gives `npos`, which `min` cuts to the field's length, leaving
    // nothing to parse. `from_chars` skips no blanks by itself.
    field.remove_prefix(std::min(field.find_first_not_of(" \t"), field.size()));
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    // A negative number counts as 0, the same as a field without a number.
    return std::max(value, 0);
}

/// A page lies beside its index. A name with a separator reads as a missing page, so that a hand-edited index cannot
/// put another file's figures on a sheet; without one, the name and ".csv" always name a file in the folder, ".." too.
bool namesAPageBesideTheIndex(const QString& pageName)
{
    return !pageName.isEmpty() && !pageName.contains('/') && !pageName.contains('\\');
}

} // namespace

void SafeHeightsReader::SetBasicInputToFindTable(TransomType transom, TubeMaterialType tubeMaterial,
                                                 ScaffoldCladding cladding, FacadePermeability facade,
                                                 ScaffoldLift liftHeight)
{
    Transom = transom;
    TubeMaterial = tubeMaterial;
    Cladding = cladding;
    FacadeType = facade;
    LiftHeight = liftHeight;
}

// Kept apart from the other page inputs, so that several ties can be tried in turn without setting
// the rest again.
void SafeHeightsReader::UpdateBasicInputToFindTable(TieType tie)
{
    Tie = tie;
}

void SafeHeightsReader::SetInputToFindDesingResults(int loadClass, int mainBoards, int insideBoards, double windFactor,
                                                    TiePattern pattern, double bayLength)
{
    LoadClass = loadClass;
    MainBoardCount = mainBoards;
    InsideBoardCount = insideBoards;
    WindFactor = windFactor;
    Pattern = pattern;
    BayLength = bayLength;
}

bool SafeHeightsReader::ReadData(SafeHeightLookupType kind)
{
    SHlookupType = kind;
    const QString folder = Platform::current().tablesFolder() + '/' + folderOf(kind) + '/';
    pageName = findPage(folder + TableFiles::IndexFile);
    // Also ends the look-up when no index row matched, since findPage then gives an empty name.
    if (!namesAPageBesideTheIndex(pageName))
        return false;

    const auto heights = readAtWindFactor(folder + pageName + ".csv");
    if (!heights)
        return false;
    SafeHeightTied = allowingForTube(heights->tied);
    SafeHeightUnTied = allowingForTube(heights->untied);
    return true;
}

// Column 0 of the index is the answer, not a key, hence the wildcard there. The name is copied
// into a QString because the row's fields point into `index`, which is gone after the return.
QString SafeHeightsReader::findPage(const QString& indexPath) const
{
    const Lines index = FileReader::readFile(indexPath);
    const auto row = startingWith({Condition::Wildcard, code(Cladding), code(FacadeType), code(Transom),
                                   code(LiftHeight), code(Tie)})
                         .getMatchingRow(index);
    return row ? QString::fromUtf8(QByteArrayView(row->front())) : QString();
}

std::optional<SafeHeightsReader::Heights> SafeHeightsReader::readColumn(const QString& pagePath,
                                                                        int windFactorColumn) const
{
    const Lines page = FileReader::readFile(pagePath);
    const auto row = startingWith({LoadClass, MainBoardCount, InsideBoardCount, TableFiles::bayCode(BayLength),
                                   code(Pattern), windFactorColumn})
                         .getMatchingRow(page);
    if (!row)
        return std::nullopt;
    const auto divisors = TableFiles::divisors(BayLength, Pattern);
    // The stored figures are whole numbers scaled by bay and pattern. For a 2.0 m bay with TieA
    // the divisors are 19 and 21, so a stored 380 tied gives 20 m. The cast to double keeps the
    // fraction of a metre.
    return Heights{.tied = static_cast<double>(storedValue(*row, TiedColumn)) / divisors.tied,
                   .untied = static_cast<double>(storedValue(*row, UntiedColumn)) / divisors.untied};
}

std::optional<SafeHeightsReader::Heights> SafeHeightsReader::readAtWindFactor(const QString& pagePath) const
{
    const auto& columns = TableFiles::WindFactorColumns;
    // The first column that is not below the wind factor: 25 finds 26, and the one before it is
    // 24.
    const auto* notBelow = std::lower_bound(columns.begin(), columns.end(), WindFactor);
    // A factor that is itself a column keeps the fraction of its heights, as the truncation below
    // applies only between columns.
    if (notBelow != columns.end() && *notBelow == WindFactor)
        return readColumn(pagePath, *notBelow);

    // Outside the table both columns are the end one: a factor of 18 reads column 20 twice, and 45
    // reads column 40 twice.
    const int lowerColumn = notBelow == columns.begin() ? columns.front() : *(notBelow - 1);
    const int upperColumn = notBelow == columns.end() ? columns.back() : *notBelow;
    const auto lower = readColumn(pagePath, lowerColumn);
    const auto upper = readColumn(pagePath, upperColumn);
    if (!lower && !upper)
        return std::nullopt;

    // Between columns only whole metres count, and a column without the row counts as 0 m.
    const auto interpolated = [&](double Heights::*height) {
        // Each height is cut before it is interpolated, not after: 20.9 m and 18.4 m go in as 20
        // and 18.
        return GlobalMethod::Interpolate(WindFactor, lowerColumn, std::trunc(lower.value_or(Heights{}).*height),
                                         upperColumn, std::trunc(upper.value_or(Heights{}).*height));
    };
    return Heights{.tied = interpolated(&Heights::tied), .untied = interpolated(&Heights::untied)};
}

/// The tables are for 4 mm tube. From load class 3 the thin tube stands one lift lower.
double SafeHeightsReader::allowingForTube(double height) const
{
    const double lift = metres(LiftHeight);
    // A height of less than one lift is left alone, so the result cannot go below 0, and an untied
    // height of 0 still means that there is none. With a 2 m lift, 20 m becomes 18 m.
    const bool losesALift = TubeMaterial == TubeMaterialType::Steel3_2mm355 && LoadClass >= 3 && height >= lift;
    return losesALift ? height - lift : height;
}

DesignPtr SafeHeightsReader::GetVelkDesingResult(double scaffoldHeight) const
{
    // Untied is preferred wherever it reaches. With 12 m untied and 20 m tied, a 10 m scaffold
    // gets 12 and a 15 m one gets 20. The tied height is used without comparing it, so
    // `safeHeight` can be less than `scaffoldHeight`.
    const bool standsUntied = SafeHeightUnTied != 0 && SafeHeightUnTied >= scaffoldHeight;

    auto design = std::make_shared<VelkDesignResult>();
    design->safeHeight = standsUntied ? SafeHeightUnTied : SafeHeightTied;
    design->isTopLiftTied = !standsUntied && needsTopLiftTied();
    design->bayLength = BayLength;
    design->tiePattern = Pattern;
    design->tieType = Tie;
    design->isTieToOuterFace = Tie != TieType::VTie && Tie != TieType::TiesToRearOnly;
    design->isLateralRestraintRequired = Tie == TieType::VTie || Tie == TieType::VTieAndStructuralTransom;
    design->isLedgerBracingRequired = !isUnbraced(SHlookupType);
    // Depends on the safe height chosen above, not on the scaffold's own height, so `safeHeight`
    // must be set first.
    design->rightAngledCouplerTransomsRequired = !isClad(Cladding) || design->safeHeight > CladCouplerHeight;
    design->StructuralTransomUsedAt = structuralTransoms();
    design->safeHeightLookUpTable = SHlookupType;
    design->pageName = pageName;
    return design;
}

/// For a design that takes the tied height.
bool SafeHeightsReader::needsTopLiftTied() const
{
    // Equal heights mean that tying the top lift gains nothing, so it is not asked for.
    if (SafeHeightUnTied != 0)
        return SafeHeightTied != SafeHeightUnTied;
    return LiftHeight == ScaffoldLift::UpTo2mLift && (Pattern == TiePattern::TieA || isClad(Cladding));
}

StrcturalTransomType SafeHeightsReader::structuralTransoms() const
{
    // Sheeting is settled before the tie is looked at; the tie type matters only for debris
    // netting.
    if (Cladding == ScaffoldCladding::Sheeting)
        return StrcturalTransomType::EveryNode;
    const bool tieHasThem = Tie == TieType::VTieAndStructuralTransom || Tie == TieType::ThroughTieAndStructuralTransom;
    return Cladding == ScaffoldCladding::DebrisNetting && tieHasThem ? StrcturalTransomType::LedgerBracedNode
                                                                     : StrcturalTransomType::None;
}

} // namespace lorvane
