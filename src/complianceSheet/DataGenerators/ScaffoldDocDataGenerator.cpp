/*
 * Runs the preparation hooks of a page in a fixed order and hands over the finished page. The
 * hooks of derived classes write to the shared `_document` through small helpers, which turn a
 * heading and its lines into a block for one region of the page. A design, where there is one, is
 * cloned on construction, while the scaffold is held by reference. The sample-data warning and the
 * closing punctuation come after the hooks.
 */
#include "complianceSheet/DataGenerators/ScaffoldDocDataGenerator.h"

#include "SafeHeightTable/TableFiles.h"
#include "Utilities/NumberComparer.h"
#include "Utilities/VelkMath.h"
#include "complianceSheet/DataGenerators/SignOff.h"
#include "complianceSheet/VelkComplianceSheetPDF.h"

#include <numeric>

namespace lorvane {

namespace {

constexpr auto SampleDataWarning =
    "SAMPLE DATA, NOT FOR CONSTRUCTION: this design comes from sample safe-height "
    "tables, not from the tables of the Velk:13 guidance.";

/// The estimated heights in mm of a column's text lines, without the space between them.
std::vector<double> estimatedHeights(std::span<const Para> column)
{
    constexpr int CharactersPerLine = 60;
    std::vector<double> heights;
    for (const Para& paragraph : column) {
        if (const auto* text = std::get_if<TextPara>(&paragraph)) {
            // Whole-number division plus one: 59 characters count as one line, 60 already as two,
            // and an empty text still as one.
            const qsizetype lines = text->Message.size() / CharactersPerLine + 1;
            heights.push_back(static_cast<double>(lines) * VelkComplianceSheetPDF::LineHeight);
        }
    }
    return heights;
}

// Counts the spacing after every paragraph, the last one included.
double columnHeight(const std::vector<double>& heights)
{
    return std::accumulate(heights.begin(), heights.end(), 0.0,
        [](double sum, double height) { return sum + height + VelkComplianceSheetPDF::SpacingAfterPara; });
}

} // namespace

// Pages whose hooks call `design()` need this constructor, because `design()` dereferences the
// clone without a null check.
ScaffoldDocDataGenerator::ScaffoldDocDataGenerator(const Scaffold& scaffold, const VelkDesignResult& design)
    : _velkResult(design.clone()), _scaffold(scaffold)
{}

SinglePage ScaffoldDocDataGenerator::GenerateDocument()
{
    PrepareTitle();
    PrepareImage();
    PrepareResultPane();
    PrepareLocation();
    PrepareAddOns();
    PrepareCriteria();
    PrepareSignature();

    // Only tied scaffolds are designed from the tables.
    if (dynamic_cast<const TiedFacadeScaffold*>(&_scaffold) && areSampleTablesInstalled())
        _document.TitleAdditonalDescription = SampleDataWarning;

    // Comes after the hooks, so that the text they add is already on the page.
    _document.updateSuffix();
    // Leaves an empty page behind, so a second call starts afresh instead of adding to the blocks
    // of the first.
    return std::exchange(_document, {});
}

void ScaffoldDocDataGenerator::PrepareSignature()
{
    _document.SignatureData = prefilledSignOff(_scaffold);
}

void ScaffoldDocDataGenerator::setTitle(const QString& title, const QString& description)
{
    _document.Title = title;
    _document.TitleDescription = description;
}

void ScaffoldDocDataGenerator::addImage(std::optional<Picture> picture)
{
    Block block;
    block.AddImage(std::move(picture));
    _document.addBlock(&SinglePage::Images, std::move(block));
}

void ScaffoldDocDataGenerator::addResult(const QString& heading, const Lines& lines)
{
    _document.addResultBlock(blockOf(heading, lines));
}

void ScaffoldDocDataGenerator::addLeft(const QString& heading, const Lines& lines)
{
    _document.addLocationLeftBlock(blockOf(heading, lines));
}

void ScaffoldDocDataGenerator::addRight(const QString& heading, const Lines& lines)
{
    _document.addLocationRightBlock(blockOf(heading, lines));
}

void ScaffoldDocDataGenerator::setCriteria(
    const QString& introduction, const Lines& firstColumn, const Lines& secondColumn)
{
    Block& criteria = _document.Criteria;
    // Assigning the whole block replaces any earlier criteria. The column break must stay between
    // the two sets of lines, since it marks where the second column starts.
    criteria = blockOf("Criteria", firstColumn);
    criteria.AddColumnBreak();
    addLines(criteria, secondColumn);
    criteria.AddParagraph(introduction, BulletType::None, /*twoColumn=*/true);
}

void ScaffoldDocDataGenerator::ArrangeCriteriaItems()
{
    Block& criteria = _document.Criteria;
    const std::vector<double> first = estimatedHeights(criteria.firstColumn());
    if (criteria.FirstColumnCount <= 0 || first.empty())
        return;

    const double excess = columnHeight(first) - columnHeight(estimatedHeights(criteria.secondColumn()));
    // Moving a line shortens one column and lengthens the other, so the gap changes by about twice
    // the line's height. With a gap of 30, a last line of 10 moves, as 20 is less than 30, and
    // about 10 remains; a last line of 16 stays, as 32 is not. One call moves at most one line.
    if (NumberComparer::isLessThan(2 * first.back(), excess))
        --criteria.FirstColumnCount;
}

QString ScaffoldDocDataGenerator::round(double value)
{
    return VelkMath::round(value);
}

QString ScaffoldDocDataGenerator::getTubeMaterial(const Scaffold& scaffold)
{
    return onlyIf(scaffold.tubeMaterialType != TubeMaterialType::Steel4mm235,
        "May be formed from high-tensile galvanised steel tubes of 3.2 mm wall thickness and minimum 355 N/mm² design "
        "strength to BS EN 10219-1");
}

QString ScaffoldDocDataGenerator::getScaffoldHeightMaximum(const TiedFacadeScaffold& scaffold)
{
    const bool isLowest = NumberComparer::isEqual(scaffold.height, 2);
    return round(isLowest ? metres(scaffold.liftHeight) : scaffold.height.get());
}

} // namespace lorvane
