#pragma once

#include "complianceSheet/Data/SinglePage.h"
#include "complianceSheet/DataGenerators/Lines.h"
#include "model/TiedFacadeScaffold.h"
#include "model/VelkDesignResult.h"

namespace lorvane {

/// The base of the page generators, each of which turns one scaffold record into one page.
///
/// The record must outlive the generator, and a tied one must have its wind record. Designs and add-ons need not
/// outlive it: a generator copies what it reads of them.
class ScaffoldDocDataGenerator
{
public:
    virtual ~ScaffoldDocDataGenerator() = default;
    Q_DISABLE_COPY_MOVE(ScaffoldDocDataGenerator)

    /// Runs the seven hooks in their order, and punctuates the page.
    SinglePage GenerateDocument();

    /// Null for a page that reads no design.
    std::shared_ptr<const VelkDesignResult> _velkResult;

protected:
    explicit ScaffoldDocDataGenerator(const Scaffold& scaffold) : _scaffold(scaffold) {}
    ScaffoldDocDataGenerator(const Scaffold& scaffold, const VelkDesignResult& design);

    virtual void PrepareTitle() {}
    virtual void PrepareImage() {}
    virtual void PrepareResultPane() {}
    /// The left half of the row under the diagram and the results.
    virtual void PrepareLocation() {}
    /// The right half of that row.
    virtual void PrepareAddOns() {}
    virtual void PrepareCriteria() {}
    /// The labels, the user's company, today's date and what the last sheet was signed off with.
    virtual void PrepareSignature();

    void setTitle(const QString& title, const QString& description);
    void addImage(std::optional<Picture> picture);
    void addResult(const QString& heading, const Lines& lines);
    void addLeft(const QString& heading, const Lines& lines);
    void addRight(const QString& heading, const Lines& lines);
    void setCriteria(const QString& introduction, const Lines& firstColumn, const Lines& secondColumn);
    /// Moves the last line of the first criteria column to the second, if that leaves the two clearly more even.
    void ArrangeCriteriaItems();

    const VelkDesignResult& design() const { return *_velkResult; }

    static QString round(double value);
    /// Empty for the standard tube.
    static QString getTubeMaterial(const Scaffold& scaffold);
    /// In metres, without the unit. The lowest scaffold is one lift high, so with 3 m lifts 2 m reads as 3.
    static QString getScaffoldHeightMaximum(const TiedFacadeScaffold& scaffold);

    SinglePage _document;
    const Scaffold& _scaffold;
};

} // namespace lorvane
