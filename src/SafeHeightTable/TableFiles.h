#pragma once

#include "model/Enum/DesignEnumerations.h"
#include "model/Enum/Enumerations.h"

#include <QString>

#include <array>

// Where the safe-height tables lie and how they write their keys. See docs/safe-height-tables.md.

namespace lorvane {

/// Whether the tables are the sample set, on which nothing may be built.
bool areSampleTablesInstalled();

namespace TableFiles {

inline constexpr auto IndexFile = "Contents.csv";
inline constexpr auto SampleMarkerFile = "SAMPLE.txt";

inline constexpr std::array WindFactorColumns{20, 22, 24, 26, 28, 30, 32, 36, 40};
/// In metres, longest first.
inline constexpr std::array BayLengths{2.4, 2.0, 1.8, 1.5};
inline constexpr std::array TiePatterns{TiePattern::TieA, TiePattern::TieD};
/// Narrower platforms are looked up as this width too.
inline constexpr int MainBoards = 5;

int code(ScaffoldCladding cladding);
int code(FacadePermeability permeability);
int code(TransomType transom);
int code(ScaffoldLift lift);
int code(TieType tie);
int code(TiePattern pattern);
int bayCode(double bayLength);

/// What a stored value is divided by to give metres.
struct Divisors
{
    int tied;
    int untied;
};
Divisors divisors(double bayLength, TiePattern pattern);

} // namespace TableFiles

QString Name(SafeHeightLookupType kind);
/// Relative to the tables' folder, such as "3/2".
QString folderOf(SafeHeightLookupType kind);
/// Whether the kind's designs go without ledger bracing.
bool isUnbraced(SafeHeightLookupType kind);
/// Whether the kind is that of an attached tower.
bool isTower(SafeHeightLookupType kind);

} // namespace lorvane
