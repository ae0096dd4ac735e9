/*
 * Builds the book for a scaffold and one chosen design by adding pages to a new Book in a fixed
 * order. The pavement lift and fan helpers serve both scaffold types, while bridges and attached
 * towers belong to the independent scaffold alone. Those four kinds each need a design of their
 * own, which is looked up from the main one and given its own height, tie and leg figures before
 * its page is made.
 */
#include "Procedure/TiedBooks.h"

#include "calculations/VelkChecker.h"
#include "calculations/VelkResult.h"
#include "complianceSheet/Data/Book.h"
#include "complianceSheet/DataGenerators/BridgeDocDataGenerator.h"
#include "complianceSheet/DataGenerators/CantileverProtectionFanDocDataGenerator.h"
#include "complianceSheet/DataGenerators/LadderAccessTowerDocDataGenerator.h"
#include "complianceSheet/DataGenerators/LoadingBayDocDataGenerator.h"
#include "complianceSheet/DataGenerators/PavementLiftDocDataGenerator.h"
#include "complianceSheet/DataGenerators/TiedIndependentDocDataGenerator.h"
#include "complianceSheet/DataGenerators/TiedTowerDocDataGenerator.h"

namespace lorvane {

namespace {

void addPavementLiftPage(Book& book, const TiedFacadeScaffold& scaffold)
{
    if (const auto* lift = scaffold.addOn<AddOnPavementLift>())
        book.addPage(PavementLiftDocDataGenerator(scaffold, *lift));
}

void addFanPage(Book& book, const TiedFacadeScaffold& scaffold, const VelkDesignResult& design)
{
    // Unlike a bridge, the fan has no design of its own: its page is made from the main design.
    if (scaffold.addOn<AddOnCantileverFan>())
        book.addPage(CantileverProtectionFanDocDataGenerator(scaffold, design));
}

/// The page of a bridge or a tower, if it is `chosen` and has a design.
template<typename Generator, typename AddOn>
void addPageWithOwnDesign(Book& book, const IndependentScaffold& scaffold, const VelkDesignResult& mainDesign,
                          const AddOn* chosen, IndependentAddonType kind)
{
    // Tested before the search, so an add-on that is not chosen costs no design lookup, and
    // `chosen` is never null where it is dereferenced below.
    if (!chosen)
        return;
    // The page gets the add-on's design in place of `mainDesign`, which only serves to find it.
    // With no match the page is left out and the rest of the book is still built.
    if (const DesignPtr design = IndependentWorkflow::FindDesignResultWithAddOn(scaffold, mainDesign, kind))
        book.addPage(Generator(scaffold, *chosen, *design));
}

void addScaffoldAddonPages(Book& book, const IndependentScaffold& scaffold, const VelkDesignResult& design)
{
    addPavementLiftPage(book, scaffold);
    addPageWithOwnDesign<TwoBayBridgeDocDataGenerator>(book, scaffold, design, scaffold.addOn<AddOnTwoBayBridge>(),
                                                       IndependentAddonType::TwoBayBridge);
    addPageWithOwnDesign<ThreeBayBridgeDocDataGenerator>(book, scaffold, design, scaffold.addOn<AddOnThreeBayBridge>(),
                                                         IndependentAddonType::ThreeBayBridge);
    addFanPage(book, scaffold, design);
}

void addAttachedTowerScaffoldAddonPages(Book& book, const IndependentScaffold& scaffold, const VelkDesignResult& design)
{
    addPageWithOwnDesign<LadderAccessTowerDocDataGenerator>(book, scaffold, design, scaffold.tower<LadderAccessTower>(),
                                                            IndependentAddonType::LadderAccess);
    addPageWithOwnDesign<LoadingBayDocDataGenerator>(book, scaffold, design, scaffold.tower<LoadingBayTower>(),
                                                     IndependentAddonType::LoadingBay);
}

} // namespace

std::shared_ptr<Book> IndependentWorkflow::GenerateBook(const IndependentScaffold& scaffold,
                                                        const VelkDesignResult& design)
{
    auto book = std::make_shared<Book>();
    book->addPage(TiedIndependentDocDataGenerator(design, scaffold));
    addScaffoldAddonPages(*book, scaffold, design);
    addAttachedTowerScaffoldAddonPages(*book, scaffold, design);
    return book;
}

DesignPtr IndependentWorkflow::FindDesignResultWithAddOn(const IndependentScaffold& scaffold,
                                                         const VelkDesignResult& design, IndependentAddonType kind)
{
    DesignPtr found = VelkResult::FindDesignResultWithAddOn(scaffold, design, kind);
    // The lookup may give null, so the figures are worked out only for a design that was found.
    // All three calls get `kind`, which tells them the add-on that the design is for.
    if (found) {
        VelkChecker::UpdateSafeHeightInDesignResult(*found, scaffold, kind);
        VelkChecker::CalculateTieDutyandFrequency(scaffold, *found, kind);
        VelkChecker::CalculateLegLoad(scaffold, *found, kind);
    }
    return found;
}

std::shared_ptr<Book> TieTowerWorkflow::GenerateBook(const TiedTower& tower, const VelkDesignResult& design)
{
    auto book = std::make_shared<Book>();
    book->addPage(TiedTowerDocDataGenerator(design, tower));
    // A tied tower's book has only these two add-on pages, and neither needs a design lookup, so
    // the one design covers the whole book.
    addPavementLiftPage(*book, tower);
    addFanPage(*book, tower, design);
    return book;
}

} // namespace lorvane
