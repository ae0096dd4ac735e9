#pragma once

#include "Images/SheetPictures.h"

#include <optional>
#include <vector>

namespace lorvane {

class VelkDesignResult;

/// What the diagram of a tied scaffold shows.
struct Diagram
{
    enum class Frame { PrefabLedgerBraced, PrefabNonLedgerBraced, TubeAndFitting };
    using Standards = SheetPictures::Standards;

    /// Tube-and-fitting frames are always ledger braced.
    static Frame frameOf(TransomType transom, bool isLedgerBraced);
    static Standards standardsOf(const VelkDesignResult& design);

    Frame frame = Frame::TubeAndFitting;
    FacadePermeability facade = FacadePermeability::Impermeable;
    Standards standards = Standards::Single;
    ScaffoldLift lift = ScaffoldLift::UpTo2mLift;
    ScaffoldCladding cladding = ScaffoldCladding::Unclad;
    double bayLength = 2; ///< In metres.
};

/// A fixed table of named diagrams.
struct DiagramCatalogue
{
    struct Entry
    {
        QString name;
        Diagram diagram;
    };

    /// Named "<title>/<the entry's name>".
    Picture pictureOf(const Entry& entry) const;
    std::optional<Picture> find(const QString& name) const;

    QString title;
    ScaffoldType type;
    bool isStamped;
    std::vector<Entry> entries;
};

} // namespace lorvane
