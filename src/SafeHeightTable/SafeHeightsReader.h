#pragma once

#include "model/VelkDesignResult.h"

#include <QString>

#include <optional>

namespace lorvane {

/// Looks one configuration up in the safe-height tables and makes a design of it. Nothing is cached: every look-up
/// reads its files anew, and a file that is missing or malformed gives no data.
class SafeHeightsReader
{
public:
    // What chooses the page.
    void SetBasicInputToFindTable(TransomType transom, TubeMaterialType tubeMaterial, ScaffoldCladding cladding,
                                  FacadePermeability facade, ScaffoldLift liftHeight);
    void UpdateBasicInputToFindTable(TieType tie);

    /// What chooses the row. The bay length is in metres.
    void SetInputToFindDesingResults(int loadClass, int mainBoards, int insideBoards, double windFactor,
                                     TiePattern pattern, double bayLength);

    /// Sets the two heights and gives true, or gives false and leaves them as they were.
    bool ReadData(SafeHeightLookupType kind);

    /// The design that the last successful ReadData gives a scaffold of this height in metres.
    DesignPtr GetVelkDesingResult(double scaffoldHeight) const;

    double WindFactor = 0;
    QString pageName;
    double SafeHeightTied = 0;   ///< In metres, with the top lift tied.
    double SafeHeightUnTied = 0; ///< In metres, with the top lift untied; 0 where the table gives none.

private:
    struct Heights
    {
        double tied = 0;
        double untied = 0;
    };

    QString findPage(const QString& indexPath) const;
    std::optional<Heights> readColumn(const QString& pagePath, int windFactorColumn) const;
    std::optional<Heights> readAtWindFactor(const QString& pagePath) const;
    double allowingForTube(double height) const;
    bool needsTopLiftTied() const;
    StrcturalTransomType structuralTransoms() const;

    ScaffoldCladding Cladding = ScaffoldCladding::Unclad;
    FacadePermeability FacadeType = FacadePermeability::Impermeable;
    TransomType Transom = TransomType::TubeAndfitting;
    TubeMaterialType TubeMaterial = TubeMaterialType::Steel4mm235;
    ScaffoldLift LiftHeight = ScaffoldLift::UpTo2mLift;
    TieType Tie = TieType::ThroughTie;

    int LoadClass = 0;
    int MainBoardCount = 0;
    int InsideBoardCount = 0;
    double BayLength = 0;
    TiePattern Pattern = TiePattern::TieA;

    SafeHeightLookupType SHlookupType = SafeHeightLookupType::Independent_TubeAndFitting;
};

} // namespace lorvane
