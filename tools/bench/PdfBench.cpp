/*
 * Measures the two halves of making a compliance sheet: generating the book, and turning a
 * finished book into PDF bytes. SevenPages holds what both need: a platform, a scaffold, the first
 * design that a search finds for it, and the stored sign-off. Both benchmarks build it before
 * their loop, so the search is not timed. The drawn logo and signatures give the pages pictures to
 * carry.
 */
#include "Procedure/TiedFacadeScaffoldWorkFlow.h"
#include "Utilities/ViewUtility.h"
#include "calculations/VelkResult.h"
#include "complianceSheet/Data/Book.h"
#include "complianceSheet/Pdf/BookLayout.h"
#include "harness/ScriptedPlatform.h"
#include "model/SiteDetails.h"
#include "model/TiedFacadeScaffold.h"
#include "platform/Fonts.h"
#include "platform/PictureFile.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace lorvane;

namespace {

/// A word mark on a graded plate, as a designer would export it.
Picture companyLogo()
{
    QImage image(900, 300, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 0, image.width(), image.height());
    plate.setStops({{0, QColor(0xF2, 0x8C, 0x1B)}, {1, QColor(0xB3, 0x2D, 0x12)}});
    painter.setBrush(plate);
    painter.setPen(Qt::white);
    painter.drawRoundedRect(image.rect(), 60, 60);
    painter.setFont(fontOf(Typeface::helveticaBoldFont, 105));
    painter.drawText(image.rect(), Qt::AlignCenter, "NORTHGATE\nSCAFFOLDING");
    painter.end();
    return Picture(image);
}

/// Looping ink on a clear ground, as wide as a picked picture can be.
Picture signature(double loops)
{
    QImage image(PictureFile::MaximumSide, PictureFile::MaximumSide / 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPolygonF stroke;
    // The coordinates are fixed pixels, which stay within 40 to 1560 across and 30 to 370 down for
    // any number of loops. They do not follow MaximumSide, so a change of that limit has to be
    // matched here.
    for (int step = 0; step <= 600; ++step) {
        const double along = step / 600.0;
        const double turn = 2 * M_PI * loops * along;
        // cos(7 * along) crosses zero near 0.22 and 0.67 of the way, so the loops shrink to a line
        // there and turn over.
        stroke << QPointF(120 + 1360 * along + 80 * std::cos(turn), 200 + 170 * std::sin(turn) * std::cos(7 * along));
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x14, 0x24, 0x6E), 9, Qt::SolidLine, Qt::RoundCap));
    painter.drawPolyline(stroke);
    painter.end();
    return Picture(image);
}

void storeSignOff()
{
    // The loop counts differ so that the two signatures are stored as different bytes; with equal
    // bytes, one conversion could serve for both.
    SiteDetails::Write({
        .client = "Harbour Homes",
        .name = "Łukasz Nowak",
        .siteRef = "Tŷ Gwyn, 12 Castle Street, Caernarfon LL55 1SE",
        .signature = ViewUtility::BitmapToByteArray(signature(9)),
        .checkerSignature = ViewUtility::BitmapToByteArray(signature(13)),
    });
}

std::shared_ptr<IndependentScaffold> scaffoldWithEveryPage()
{
    auto scaffold = std::make_shared<IndependentScaffold>();
    scaffold->windFactor = std::make_shared<OnLineWindMap>();
    MainScaffoldAddOns addOns;
    for (const auto type :
         {AddOnPavementLift::Key, AddOnTwoBayBridge::Key, AddOnThreeBayBridge::Key, AddOnCantileverFan::Key})
        addOns.emplace(type, MainScaffoldAddOn::create(type));
    scaffold->mainScaffoldAddOns = addOns;
    AttachedTowerScaffolds towers;
    for (const auto type : {LadderAccessTower::Key, LoadingBayTower::Key})
        towers.emplace(type, TowerScaffold::create(type));
    scaffold->attachedTowerScaffolds = towers;
    return scaffold;
}

struct SevenPages
{
    SevenPages() { storeSignOff(); }

    std::shared_ptr<Book> book() const { return TiedFacadeScaffoldWorkFlow::GenerateBook(*scaffold, *design); }

    // Members are initialised in the order of their declaration and destroyed in reverse. The
    // platform stands first because the search that fills design reads its tables, and it has to
    // outlive the other two.
    ScriptedPlatform platform;
    std::shared_ptr<IndependentScaffold> scaffold = scaffoldWithEveryPage();
    DesignPtr design = VelkResult::findDesigns(scaffold)->designResults->at(0);
};

/// Writing the pages, with two stored signatures that have yet to be decoded.
void SevenPageBook(benchmark::State& state)
{
    const SevenPages sheet;
    for ([[maybe_unused]] auto iteration : state) {
        for (const char* other : {"a", "b", "c"}) // Displaces the signatures from the latest conversions.
            ViewUtility::ByteArrayToBitmap(QByteArray(other));
        benchmark::DoNotOptimize(sheet.book());
    }
}
BENCHMARK(SevenPageBook)->Unit(benchmark::kMillisecond);

/// Budget: 150 ms and 1 MB.
void SevenPagePdf(benchmark::State& state)
{
    const SevenPages sheet;
    // Generated once, so that the loop times BookToByteArray alone.
    const auto book = sheet.book();
    book->MyCompanyLogo = companyLogo();
    book->IncludeCheckerSignature = true;

    // Kept outside the loop, so that the size of the last PDF can be reported.
    QByteArray pdf;
    for ([[maybe_unused]] auto iteration : state)
        pdf = BookToByteArray(*book);
    state.counters["pages"] = book->PageCount();
    state.counters["bytes"] = static_cast<double>(pdf.size());
}
BENCHMARK(SevenPagePdf)->Unit(benchmark::kMillisecond);

} // namespace
