/*
 * Checks the sample safe-height tables as data and then as input to the design search. The first
 * test walks through the table files, turns each page into heights by key and checks that they
 * never rise where conditions get harder. The second runs the search with many add-ons at once and
 * asks whether each design found can also take both towers.
 */
#include "SafeHeightTable/TableFiles.h"
#include "calculations/VelkResult.h"
#include "support/HandMadeTables.h"
#include "support/Testing.h"

#include <QDirIterator>

#include <array>
#include <map>

using namespace lorvane;

namespace {

/// The first six columns of a row.
using Key = std::array<int, 6>;
// The values index into Key, so their order must be that of the columns in the files.
enum Column { LoadClassColumn, MainBoardsColumn, InsideBoardsColumn, BayColumn, PatternColumn, WindColumn };

/// The tied and untied heights in metres.
std::map<Key, std::pair<double, double>> heightsOf(const QByteArray& page)
{
    std::map<Key, std::pair<double, double>> heights;
    for (const QByteArray& line : page.trimmed().split('\n')) {
        const QList<QByteArray> fields = line.split(',');
        Key key{};
        std::transform(fields.begin(), fields.begin() + key.size(), key.begin(), [](auto& f) { return f.toInt(); });
        // The stored numbers are not metres yet: the tied one is divided by bay minus pattern and
        // the untied one by bay plus pattern, both as the codes of that row. With codes 5 and 1, a
        // stored 80 would mean 20 m tied and 120 would mean 20 m untied. The two codes must
        // therefore differ.
        heights[key] = {fields[6].toDouble() / (key[BayColumn] - key[PatternColumn]),
                        fields[7].toDouble() / (key[BayColumn] + key[PatternColumn])};
    }
    return heights;
}

} // namespace

TEST(SampleTables, NoHeightRisesWithWindLoadBayOrInsideBoards)
{
    const ScriptedPlatform platform;
    QSet<QString> folders;
    for (QDirIterator files(platform.tables, {"*.csv"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        if (file.fileName() == TableFiles::IndexFile)
            continue;
        folders << file.path();

        const auto heights = heightsOf(fileContent(file.filePath()));
        // The map holds one entry for each key, so a repeated row would overwrite another and
        // leave the page short of 864.
        ASSERT_EQ(heights.size(), 4U * 3 * 4 * 2 * 9) << file.filePath();
        for (const Column column : {LoadClassColumn, InsideBoardsColumn, BayColumn, WindColumn}) {
            // Rows that differ only in this column come in its rising order.
            std::map<Key, std::pair<double, double>> previous;
            for (auto [key, height] : heights) {
                Key others = key;
                // Blanking the column under test gives all rows that differ only there the same
                // key in previous.
                others.at(column) = 0;
                // Swaps in the current height and takes out the last one of the same group. A
                // group's first row is measured against 50 m, which thus caps the tables as well.
                const auto limit = std::exchange(previous.try_emplace(others, 50, 50).first->second, height);
                ASSERT_TRUE(height.first <= limit.first && height.second <= limit.second) << file.filePath();
            }
        }
    }
    EXPECT_EQ(folders.size(), 14);
    EXPECT_TRUE(areSampleTablesInstalled());
}

TEST(SampleTables, TheDefaultScaffoldCanCarryEveryAddOnAndBothTowers)
{
    using enum ScaffoldAddOnType;
    const ScriptedPlatform platform;
    const auto scaffold = scaffoldInWind();
    EXPECT_TRUE(VelkResult::isDesignAvailable(scaffold));

    chooseAddOns(*scaffold,
                 {PavementLift, TwoBayBridge, ThreeBayBridge, CantileverFan, HopUpBracketPlatform, CantileverPlatform});
    const auto result = VelkResult::findDesigns(scaffold);
    ASSERT_TRUE(result);
    for (const DesignPtr& design : result->designResults.get()) {
        EXPECT_TRUE(VelkResult::IsAttachedAddOnResultFound(*scaffold, *design, IndependentAddonType::LadderAccess));
        EXPECT_TRUE(VelkResult::IsAttachedAddOnResultFound(*scaffold, *design, IndependentAddonType::LoadingBay));
    }
}
