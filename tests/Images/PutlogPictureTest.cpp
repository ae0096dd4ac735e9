/*
 * Builds the typical putlog scaffold and checks that its upright tubes near the ground stand in a
 * single row away from the wall.
 */
#include "Images/untied/Untied.h"
#include "support/Testing.h"

#include <set>

using namespace lorvane::kit;

TEST(PutlogPicture, OnlyTheOneRowOfStandardsStandsOnTheGround)
{
    constexpr double NearTheGround = 0.3; // In metres: above the sole boards and base plates.
    Scene scene;
    typicalPutlogScaffold(scene);

    std::set<double> rows; // Off the wall, in metres.
    for (const Scene::Solid& solid : scene.solids()) {
        const auto* tube = std::get_if<Tube>(&solid);
        // Both ends must share x and y exactly, so a tube that leans at all is passed over.
        const bool isUpright = tube && tube->from.x == tube->to.x && tube->from.y == tube->to.y;
        if (isUpright && std::min(tube->from.z, tube->to.z) < NearTheGround)
            rows.insert(tube->from.y);
    }

    ASSERT_EQ(rows.size(), 1);
    EXPECT_GT(*rows.begin(), 1) << "the standards stand on the far side of the putlogs from the wall";
}
