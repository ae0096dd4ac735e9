/*
 * Gathers the application's pictures into one list and sorts them into catalogues by the first
 * part of their names. Six functions append to the shared list, one for each group of pictures.
 * Much of this goes through add, which calls a picture function for each listed argument, or for
 * every member of an enumeration when no list is given. pictureCatalogues runs the six in turn and
 * then groups what they left.
 */
#include "catalogue/Catalogues.h"

#include "Images/QuestionPictures.h"
#include "Images/SheetPictures.h"
#include "Images/ShellPictures.h"
#include "Images/StandardIndependentImageHandler.h"
#include "Images/TiedTowerImageHandler.h"
#include "Images/WindPictures.h"

#include <QMetaEnum>

namespace lorvane {

namespace {

using Pictures = std::vector<Picture>;

// Asks Qt's meta-object system, so Enum has to be registered with Q_ENUM or Q_ENUM_NS. The members
// come in the order of their declaration.
template<typename Enum>
std::vector<Enum> every()
{
    const QMetaEnum members = QMetaEnum::fromType<Enum>();
    std::vector<Enum> all;
    all.reserve(members.keyCount());
    for (int index = 0; index < members.keyCount(); ++index)
        all.push_back(static_cast<Enum>(members.value(index)));
    return all;
}

// For a braced list such as {1, 2, 3}, Argument is deduced from the function alone. Without a
// list, Argument has to be an enumeration that every() can read.
template<typename Argument>
void add(Pictures& pictures, Picture (*pictureOf)(Argument), const std::vector<Argument>& arguments = every<Argument>())
{
    for (const Argument& argument : arguments)
        pictures.push_back(pictureOf(argument));
}

// The second argument varies fastest: two firsts with three seconds give six pictures, three for
// each first in turn. firsts has no default, so a caller that wants all its values passes every()
// itself.
template<typename First, typename Second>
void add(Pictures& pictures, Picture (*pictureOf)(First, Second), const std::vector<First>& firsts,
         const std::vector<Second>& seconds = every<Second>())
{
    for (const First& first : firsts) {
        for (const Second& second : seconds)
            pictures.push_back(pictureOf(first, second));
    }
}

void addDiagrams(Pictures& pictures)
{
    for (const auto* catalogue : {&StandardIndependentImageAssets(), &StandardIndependentImageAssetsWithStamp(),
                                  &TiedTowerImageAssets(), &TiedTowerImageAssetsWithStamp()}) {
        for (const DiagramCatalogue::Entry& entry : catalogue->entries)
            pictures.push_back(catalogue->pictureOf(entry));
    }
}

// QuestionPictures and SheetPictures both have a pavementLift, a bridge and a chimney, among
// others, so each namespace is opened inside a function and not for the file.
void addTiedQuestions(Pictures& pictures)
{
    using namespace QuestionPictures;
    constexpr auto independent = ScaffoldType::Independent;
    constexpr auto tower = ScaffoldType::TiedTower;

    add(pictures, height, {independent}, {2, 4, 6, 8, 10, 12, 14, 16, 18});
    add(pictures, height, {tower}, {2, 4, 6, 8, 10, 12, 14, 16});
    add(pictures, liftHeight, {independent, tower});
    add(pictures, boards, {independent, tower});
    add(pictures, workingLoad, {independent, tower});
    add(pictures, transom);
    add(pictures, cladding, {independent, tower});
    add(pictures, facade);
    add(pictures, addOn, {independent});
    add(pictures, addOn, {tower},
        {ScaffoldAddOnType::None, ScaffoldAddOnType::PavementLift, ScaffoldAddOnType::CantileverFan});
    add(pictures, pavementLift);
    // Ten pictures with a last argument of 1 and three with 2 or 3 make thirteen for each number
    // of bays, 26 in all.
    for (const int bays : {2, 3}) {
        for (int lifts = 1; lifts <= 10; ++lifts)
            pictures.push_back(bridge(bays, lifts, 1));
        pictures.insert(pictures.end(), {bridge(bays, 9, 2), bridge(bays, 10, 2), bridge(bays, 10, 3)});
    }
    add(pictures, attachedTower);
    add(pictures, tie,
        {TieDutyClassification::StandardDutyClassA, TieDutyClassification::StandardDutyClassB,
         TieDutyClassification::HeavyDuty});
}

void addOtherQuestions(Pictures& pictures)
{
    using namespace QuestionPictures;
    using enum ScaffoldUsage;

    add(pictures, scaffoldType);
    add(pictures, tubeMaterial);
    add(pictures, chimney);
    add(pictures, birdcageLoad, {VeryLightDuty, LightDuty, GeneralPurpose});
    add(pictures, birdcageBoarding);
    add(pictures, birdcageStabilisation);
    add(pictures, freeStandingTowerLocation);
    add(pictures, freeStandingTower, {1, 2, 3, 4, 5});
    pictures.push_back(liftShaftPlan());
    add(pictures, putlog, {GeneralPurpose, HeavyDuty});
}

void addSheets(Pictures& pictures)
{
    using namespace SheetPictures;
    using enum ScaffoldCladding;

    add(pictures, pavementLift);
    pictures.push_back(cantileverFan());
    for (const int bays : {2, 3}) {
        for (const int beams : {1, 2, 3})
            pictures.insert(pictures.end(), {bridge(bays, beams, false), bridge(bays, beams, true)});
        pictures.push_back(bridgeDetail(bays));
    }
    // Written as loops because add takes at most two arguments. Each lift gives nine pictures,
    // three kinds of standards by three of cladding.
    for (const ScaffoldLift lift : every<ScaffoldLift>()) {
        for (const Standards standards : {Standards::Single, Standards::Double, Standards::DoubleWithFootLift}) {
            for (const ScaffoldCladding cladding : {Unclad, DebrisNetting, Sheeting})
                pictures.push_back(ladderAccessTower(lift, standards, cladding));
        }
    }
    add(pictures, loadingBay, {false, true});
    add(pictures, chimney);
    add(pictures, birdcage, every<PerimeterBoardingType>(), {false, true});
    add(pictures, freeStandingTower);
    pictures.insert(pictures.end(), {liftShaftTower(), putlog()});
}

void addWind(Pictures& pictures)
{
    using namespace WindPictures;

    add(pictures, surroundings);
    add(pictures, topography);
    add(pictures, season, {Season::Summer, Season::Winter});
    pictures.push_back(windZoneMap());
    add(pictures, zoneSwatch);
}

void addShell(Pictures& pictures)
{
    using namespace ShellPictures;

    add(pictures, splash, {{810, 480}, {480, 810}, {960, 640}, {640, 960}});
    pictures.insert(pictures.end(),
                    {applicationIcon(), guidanceCovers(), software(), underConstruction(), notCompliant(),
                     Zelbar_Image(), Fendral_Image(), fendralLogo(), trelmoLogo(), harnowLogo(), socialNetworkIcon(),
                     shortMessageIcon(), videoIcon(), backIcon(), homeIcon(), aboutIcon()});
    // Qt::ArrowType also has NoArrow, so the directions are listed instead of left to every().
    add(pictures, scrollButton, {Qt::UpArrow, Qt::DownArrow, Qt::LeftArrow, Qt::RightArrow});
    add(pictures, greyScrollButton, {Qt::UpArrow, Qt::DownArrow});
}

} // namespace

std::map<QString, std::vector<Picture>> pictureCatalogues()
{
    Pictures pictures;
    // A new group needs its function in this list, with the same signature, or its pictures are
    // missing from the result. The order here is kept within a catalogue.
    for (const auto addTo : {addDiagrams, addTiedQuestions, addOtherQuestions, addSheets, addWind, addShell})
        addTo(pictures);

    std::map<QString, Pictures> catalogues;
    // The name "a/b" goes under "a"; a name without a slash would be its own key. A picture added
    // twice stays twice.
    for (const Picture& picture : pictures)
        catalogues[picture.name().section('/', 0, 0)].push_back(picture);
    return catalogues;
}

} // namespace lorvane
