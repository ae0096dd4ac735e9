/*
 * Finds the diagram of a tied tower by joining five words into a name and looking it up in a
 * catalogue. The word tables serve twice: entries() walks them to list the diagrams that have
 * pictures, and nameOf() takes its words from them, for the catalogue as for a design. Hence a
 * name from getImageClass() matches an entry exactly, or none where hasPicture() left the diagram
 * out.
 */
#include "Images/TiedTowerImageHandler.h"

#include <QStringList>

#include <algorithm>

namespace lorvane {

namespace {

using Frame = Diagram::Frame;
using Standards = Diagram::Standards;
using enum FacadePermeability;
using enum ScaffoldCladding;

// An initializer_list does not own its elements. The tables below keep theirs because they are
// themselves constants at namespace scope; a list returned from a function would dangle.
template<typename Choice>
using Words = std::initializer_list<std::pair<Choice, const char*>>;

// Each in the catalogue's order.
const Words<Frame> FrameWords{{Frame::PrefabLedgerBraced, "Prefab_Ledgerbraced"},
                              {Frame::PrefabNonLedgerBraced, "Prefab_Nonledgerbraced"},
                              {Frame::TubeAndFitting, "Tubeandfitting"}};
const Words<Standards> StandardsWords{
    {Standards::DoubleWithFootLift, "DS_WithFL"}, {Standards::Double, "DS_NoFL"}, {Standards::Single, "Single"}};
const Words<ScaffoldCladding> CladdingWords{
    {BrickGuards, "Brickguard"}, {DebrisNetting, "Netted"}, {Sheeting, "Sheeted"}, {Unclad, "Unclad"}};

template<typename Choice>
QString wordFor(Choice choice, Words<Choice> words)
{
    // A choice without a word gives an empty one, which leaves two underscores together or one at
    // an end of the name.
    const auto found = std::ranges::find(words, choice, &std::pair<Choice, const char*>::first);
    return found == words.end() ? "" : found->second;
}

// For instance "Tubeandfitting_Impermeable_Single_2m_Unclad". The bay length is not part of the
// name.
QString nameOf(const Diagram& diagram)
{
    return QStringList{wordFor(diagram.frame, FrameWords), diagram.facade == Impermeable ? "Impermeable" : "Permeable",
                       wordFor(diagram.standards, StandardsWords),
                       diagram.lift == ScaffoldLift::UpTo2mLift ? "2m" : "3m", wordFor(diagram.cladding, CladdingWords)}
        .join('_');
}

bool hasPicture(const Diagram& diagram)
{
    if (diagram.facade == Permeable)
        return !isClad(diagram.cladding);
    // Reached for an impermeable façade alone, where one pairing is left out: sheeting on a
    // prefabricated frame without ledger bracing.
    return diagram.cladding != Sheeting || diagram.frame != Frame::PrefabNonLedgerBraced;
}

std::vector<DiagramCatalogue::Entry> entries()
{
    std::vector<DiagramCatalogue::Entry> all;
    for (const auto& frame : FrameWords)
        for (const auto facade : {Impermeable, Permeable})
            for (const auto& standards : StandardsWords)
                for (const auto lift : {ScaffoldLift::UpTo2mLift, ScaffoldLift::UpTo3mLift})
                    for (const auto& cladding : CladdingWords) {
                        // The values follow the order of the fields in Diagram. The bay length is
                        // not given, so every tower is drawn with the default of 2 m.
                        const Diagram diagram{frame.first, facade, standards.first, lift, cladding.first};
                        if (hasPicture(diagram))
                            all.push_back({nameOf(diagram), diagram});
                    }
    return all;
}

} // namespace

const DiagramCatalogue& TiedTowerImageAssets()
{
    static const DiagramCatalogue catalogue{"TiedTowerImageAssets", ScaffoldType::TiedTower, false, entries()};
    return catalogue;
}

const DiagramCatalogue& TiedTowerImageAssetsWithStamp()
{
    static const DiagramCatalogue catalogue{"TiedTowerImageAssetsWithStamp", ScaffoldType::TiedTower, true, entries()};
    return catalogue;
}

TiedTowerImageHandler::TiedTowerImageHandler(const TiedFacadeScaffold& scaffold)
    : _transomType(scaffold.transomType), _permeability(scaffold.permeability), _liftHeight(scaffold.liftHeight),
      _cladding(scaffold.cladding)
{}

std::optional<Picture> TiedTowerImageHandler::getImageClass(const VelkDesignResult& designResult, bool withStamp) const
{
    const Diagram diagram{Diagram::frameOf(_transomType, designResult.isLedgerBracingRequired), _permeability,
                          Diagram::standardsOf(designResult), _liftHeight, _cladding};
    return (withStamp ? TiedTowerImageAssetsWithStamp() : TiedTowerImageAssets()).find(nameOf(diagram));
}

} // namespace lorvane
