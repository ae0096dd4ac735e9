#include "support/HandMadeTables.h"

#include "SafeHeightTable/TableFiles.h"
#include "support/Testing.h"

namespace lorvane {

using TableFiles::code;

namespace {

void append(const QString& path, const QString& line)
{
    putFile(path, fileContent(path) + line.toUtf8() + '\n');
}

QString commaSeparated(std::initializer_list<int> numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    return texts.join(',');
}

} // namespace

HandMadeTables::HandMadeTables()
{
    platform.tables = platform.scratchPath("tables");
}

void HandMadeTables::add(SafeHeightLookupType kind, const TiedFacadeScaffold& scaffold,
                         std::initializer_list<Row> rows) const
{
    const QString folder = platform.tables + '/' + folderOf(kind) + '/';
    for (const Row& row : rows) {
        const QString key = commaSeparated({code(scaffold.cladding), code(scaffold.permeability),
                                            code(scaffold.transomType), code(scaffold.liftHeight), code(row.tie)});
        const QString page = QString(key).remove(',');
        append(folder + TableFiles::IndexFile, page + ',' + key + ',');
        for (const int windFactor : TableFiles::WindFactorColumns) {
            append(folder + page + ".csv",
                   commaSeparated({row.loadClass, TableFiles::MainBoards, insideBoards(scaffold.boards),
                                   TableFiles::bayCode(row.bayLength), code(row.pattern), windFactor,
                                   row.tiedHeight * TableFiles::divisors(row.bayLength, row.pattern).tied}));
        }
    }
}

void chooseAddOns(TiedFacadeScaffold& scaffold, const std::vector<ScaffoldAddOnType>& types)
{
    MainScaffoldAddOns addOns;
    for (const auto type : types)
        addOns.emplace(type, MainScaffoldAddOn::create(type));
    scaffold.mainScaffoldAddOns = addOns;
}

void chooseTowers(IndependentScaffold& scaffold, const std::vector<AttachedTowerScaffoldType>& types)
{
    AttachedTowerScaffolds towers;
    for (const auto type : types)
        towers.emplace(type, TowerScaffold::create(type));
    scaffold.attachedTowerScaffolds = towers;
}

} // namespace lorvane
