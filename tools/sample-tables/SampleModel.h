#pragma once

#include "model/Enum/EnumData.h"

namespace lorvane {

enum class Frame { TubeAndFitting, BracedUnits, UnbracedUnits };

constexpr TransomType transomOf(Frame frame)
{
    return frame == Frame::TubeAndFitting ? TransomType::TubeAndfitting : TransomType::Prefabricated;
}

/// What the rows of one table page have in common.
struct SamplePage
{
    QString name;
    IndependentAddonType carries;
    Frame frame;
    ScaffoldCladding cladding;
    FacadePermeability facade;
    ScaffoldLift lift;
    TieType tie;
};

struct SampleRow
{
    int loadClass;
    int insideBoards;
    double bayLength;
    TiePattern pattern;
    int windFactor;
};

/// In whole metres; `untied` is 0 where the top lift must be tied.
struct SampleHeights
{
    int tied;
    int untied;
};

/// INVENTED heights, from the check of a single standard that docs/safe-height-tables.md describes.
SampleHeights sampleHeights(const SamplePage& page, const SampleRow& row);

} // namespace lorvane
