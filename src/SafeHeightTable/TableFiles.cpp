/*
 * Maps look-up kinds to their names, folders and bracing, and turns configuration values into the
 * numbers that the table files use as keys. The reader combines the two: the folder leads to a
 * file, the codes pick a row in it, and the divisors scale what the row holds.
 */
#include "SafeHeightTable/TableFiles.h"

#include "platform/Platform.h"

#include <QDir>

namespace lorvane {

namespace {

struct Kind
{
    const char* name;
    const char* folder;
    bool unbraced = false;
};

// Indexed by the value of SafeHeightLookupType, so the entries must stay in the order of that
// enumeration. A value past the end makes `at` throw in dataOf.
constexpr std::array Kinds{
    Kind{"Ind_TubeFitting", "3/2"},
    Kind{"Ind_Braced", "3/1"},
    Kind{"Ind_Unbraced", "3/3", true},
    Kind{"LoadingBay", "5"},
    Kind{"LadderTower", "4"},
    Kind{"HopupBracket_TubeFitting", "2/2"},
    Kind{"HopupBracket_Braced", "2/1"},
    Kind{"HopupBracket_Unbraced", "2/3", true},
    Kind{"CantilFan_TubeFitting", "1/2"},
    Kind{"CantilFan_Braced", "1/1"},
    Kind{"CantilFan_Unbraced", "1/3", true},
    Kind{"CantilPlatform_TubeFitting", "6/2"},
    Kind{"CantilPlatform_Braced", "6/1"},
    Kind{"CantilPlatform_Unbraced", "6/3", true},
};

const Kind& dataOf(SafeHeightLookupType kind)
{
    return Kinds.at(static_cast<size_t>(kind));
}

} // namespace

bool areSampleTablesInstalled()
{
    return QDir(Platform::current().tablesFolder()).exists(TableFiles::SampleMarkerFile);
}

namespace TableFiles {

// These four enumerations are declared in the order of their codes.
static_assert(static_cast<int>(ScaffoldCladding::DebrisNetting) == 1
              && static_cast<int>(ScaffoldCladding::Sheeting) == 2
              && static_cast<int>(FacadePermeability::Permeable) == 1
              && static_cast<int>(TransomType::Prefabricated) == 1 && static_cast<int>(TieType::TiesToRearOnly) == 3);

// The value is the code, so reordering the enumeration would select other rows. The assertion
// above guards this.
int code(ScaffoldCladding cladding)
{
    return static_cast<int>(cladding);
}

int code(FacadePermeability permeability)
{
    return static_cast<int>(permeability);
}

int code(TransomType transom)
{
    return static_cast<int>(transom);
}

int code(TieType tie)
{
    return static_cast<int>(tie);
}

int code(ScaffoldLift lift)
{
    // Any lift other than UpTo2mLift is coded as 3.
    return lift == ScaffoldLift::UpTo2mLift ? 2 : 3;
}

int code(TiePattern pattern)
{
    return pattern == TiePattern::TieA ? 1 : 4;
}

int bayCode(double bayLength)
{
    // The cast drops whatever is left after the first decimal. The listed bay lengths give 24, 20,
    // 18 and 15.
    return static_cast<int>(bayLength * 10);
}

Divisors divisors(double bayLength, TiePattern pattern)
{
    // A 1.5 m bay with TieD gives 15 - 4 = 11 tied and 15 + 4 = 19 untied. No listed bay length
    // makes a divisor smaller than 11.
    return {.tied = bayCode(bayLength) - code(pattern), .untied = bayCode(bayLength) + code(pattern)};
}

} // namespace TableFiles

QString Name(SafeHeightLookupType kind)
{
    return dataOf(kind).name;
}

QString folderOf(SafeHeightLookupType kind)
{
    return dataOf(kind).folder;
}

bool isUnbraced(SafeHeightLookupType kind)
{
    return dataOf(kind).unbraced;
}

bool isTower(SafeHeightLookupType kind)
{
    return kind == SafeHeightLookupType::LadderTower || kind == SafeHeightLookupType::LoadingBay;
}

} // namespace lorvane
