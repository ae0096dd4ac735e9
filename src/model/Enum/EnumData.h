#pragma once

#include "model/Enum/DesignEnumerations.h"
#include "model/Enum/Enumerations.h"

#include <QString>

#include <optional>

// What the members of the enumerations stand for.

namespace lorvane {

/// 1 to 4.
int LoadClass(ScaffoldUsage usage);
std::optional<ScaffoldUsage> GetScaffoldUsage(int loadClass);
/// The load on a boarded lift of a tied scaffold, in kN/m². A free-standing tower's heavy duty is lower.
double workingLoadOf(ScaffoldUsage usage);

/// In kN/m.
double weightPerMetre(TubeMaterialType tube);

int mainBoards(ScaffoldBoards boards);
int insideBoards(ScaffoldBoards boards);
/// The width as the sheets print it.
QString getWidthText(ScaffoldBoards boards);

/// The height in metres that a lift counts as.
double metres(ScaffoldLift lift);

/// Netting and sheeting catch the wind as a surface; a scaffold with brick guards counts as unclad.
bool isClad(ScaffoldCladding cladding);

/// The number that the wind-map page knows a season by.
int Index(Season season);
std::optional<Season> getSeason(int index);

// The greatest duty in kN of the three strongest classes of tie.
constexpr double StandardTieDuty = 6.1;
constexpr double ClassBTieDuty = 9.1;
constexpr double HeavyTieDuty = 12.2;

/// The class of a tie duty in kN, judged after rounding to 0.01 kN.
TieDutyClassification getTieDutyClassification(double tieDuty);

QString Name(TubeMaterialType member);
QString Name(TransomType member);
QString Name(FacadePermeability member);
QString Name(ScaffoldLift member);
QString Name(ScaffoldCladding member);
QString Name(PavementLiftStabilisation member);
QString Name(WindSiteSurroundings member);
QString Name(Season member);
QString Name(ScaffoldBoardedLifts member);
QString Name(TiePattern member);
QString Name(TieType member);
QString Name(TieDutyClassification member);
QString Name(StrcturalTransomType member);

// The member with exactly this Name.
std::optional<TubeMaterialType> GetTubeMaterialType(const QString& name);
std::optional<TransomType> GetTransomType(const QString& name);
std::optional<FacadePermeability> GetFacadePermeability(const QString& name);
std::optional<ScaffoldLift> GetScaffoldLift(const QString& name);
std::optional<ScaffoldCladding> GetCladding(const QString& name);
std::optional<PavementLiftStabilisation> GetPavementLift(const QString& name);
std::optional<WindSiteSurroundings> GetWindSiteSurroundings(const QString& name);

} // namespace lorvane
