/*
 * Draws the tile for each type of scaffold: a table indexed by the type gives a recipe, which
 * fills the scene it is handed. The two tied recipes build the scaffold, then its site, and last
 * stand a worker on the boards.
 */
#include "Images/PictureName.h"
#include "Images/QuestionPictures.h"
#include "Images/kit/Drawing.h"
#include "Images/kit/FacadeScaffold.h"
#include "Images/kit/Site.h"
#include "Images/untied/Untied.h"

#include <array>

namespace lorvane::QuestionPictures {

using namespace kit;

namespace {

void typicalIndependent(Scene& scene)
{
    const auto scaffold = FacadeScaffold::independent();
    scaffold.build(scene);
    scaffold.buildSite(scene);
    worker(scene, scaffold.onBoards(2.5, scaffold.lifts));
}

void typicalTiedTower(Scene& scene)
{
    const auto tower = FacadeScaffold::tower();
    tower.build(scene);
    tower.buildSite(scene, FacadePermeability::Impermeable, 1.8);
    worker(scene, tower.onBoards(0.5, tower.lifts));
}

} // namespace

Picture scaffoldType(ScaffoldType type)
{
    // In the order of ScaffoldType.
    constexpr std::array recipes{typicalIndependent,   typicalBirdcage,        typicalFreeStandingTower,
                                 typicalTiedTower,     typicalChimneyScaffold, typicalPutlogScaffold,
                                 typicalLiftShaftTower};
    // `at` throws for a type past the seventh, and the key keeps the names apart, as in
    // "QuestionPictures/scaffoldTypeTiedTower".
    return drawing("QuestionPictures/scaffoldType" + keyOf(type), TileFrame, recipes.at(static_cast<size_t>(type)));
}

} // namespace lorvane::QuestionPictures
