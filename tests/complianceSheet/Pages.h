#pragma once

#include "complianceSheet/Data/SinglePage.h"

#include <memory>

namespace lorvane {

class VelkDesignResult;
class TiedFacadeScaffold;

// The folder "typical" holds one whole page of each kind, a paragraph to a line, with its regions, headings and bullets
// marked. `name` is that of one of its files.

void expectTypical(const SinglePage& page, const QString& name);
/// The lines that the typical page lacks, in their order and without their end punctuation.
QStringList newLines(const SinglePage& page, const QString& name);
bool mentions(const SinglePage& page, const QString& text);

/// The name of the picture that opens the block.
QString pictureIn(const Block& block);

/// Gives the scaffold the default wind record, and returns a design such as the search finds for it.
std::shared_ptr<VelkDesignResult> typicalDesignFor(TiedFacadeScaffold& scaffold);

} // namespace lorvane
