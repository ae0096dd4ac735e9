/*
 * Builds the address that asks a web page about a site's wind, and folds the page's answers back
 * into the public fields. A call enters through take(), which picks a handler by name; the handler
 * reads the one argument, stores what it says and ends in judge(). An argument that it cannot use
 * leaves the state as it was. judge() derives the public verdict from the latest factor and the
 * two lost flags, so a change to any of these needs a call to it afterwards.
 */
#include "model/WindMapPage.h"

#include "Utilities/MathUtility.h"
#include "Utilities/VelkMath.h"
#include "model/Enum/EnumData.h"

#include <cmath>

namespace lorvane {

namespace {

int surroundingsCode(WindSiteSurroundings surroundings)
{
    switch (surroundings) {
    case WindSiteSurroundings::Sea: return 3;
    case WindSiteSurroundings::City: return 2;
    case WindSiteSurroundings::Woodland: return 1;
    default: return 0;
    }
}

/// A page's form fields hold numbers as text, and JSON writes every non-finite number as null. None for other kinds.
std::optional<double> numberIn(const QJsonValue& argument)
{
    switch (argument.type()) {
    case QJsonValue::Double: return argument.toDouble();
    case QJsonValue::String: return VelkMath::readDecimal(argument.toString());
    // Not-a-number still counts as an answer, so a null season clears the season, where none would
    // leave the old one standing.
    case QJsonValue::Null: return std::nan("");
    default: return std::nullopt;
    }
}

} // namespace

WindMapPage::WindMapPage(const WindFactor& record)
    : latitude(record.latitude), longitude(record.longitude), season(record.season),
      _surroundings(record.siteWindShielding)
{}

QUrl WindMapPage::address(const QString& host, double height) const
{
    using VelkMath::shortest;
    return {host + "/?height=" + shortest(height) + ",latitude=" + shortest(latitude)
            + ",longitude=" + shortest(longitude) + ",surroundings=" + QString::number(surroundingsCode(_surroundings))
            + ",season=" + QString::number(Index(season.value_or(Season::Winter)))};
}

void WindMapPage::take(const PageCall& call)
{
    if (call.arguments.size() != 1)
        return;
    for (const auto& [name, callback] : {std::pair{"getSeasonValue", &WindMapPage::getSeasonValue},
                                         {"getSiteLocation", &WindMapPage::getSiteLocation},
                                         {"getWindFactor", &WindMapPage::getWindFactor}}) {
        if (call.method == name)
            (this->*callback)(call.arguments.first());
    }
}

void WindMapPage::callsLost()
{
    // A factor still awaited stays so: there is no earlier report to distrust.
    if (_latestWindFactor == Verdict::Valid)
        _latestWindFactor = Verdict::Invalid;
    _positionLost = true;
    _seasonLost = true;
    judge();
}

void WindMapPage::judge()
{
    const bool anyLost = _positionLost || _seasonLost;
    // After a loss the answers may come in any order: a new valid factor that arrives first stays
    // Invalid here until both position and season have followed.
    verdict = anyLost && _latestWindFactor == Verdict::Valid ? Verdict::Invalid : _latestWindFactor;
}

void WindMapPage::getSeasonValue(const QJsonValue& argument)
{
    if (const auto index = numberIn(argument)) {
        // Only the whole numbers name a season: -0.5 and 1.5 are none, and so hold all year.
        const bool named = *index >= 0 && *index <= Index(Season::Winter) && std::trunc(*index) == *index;
        // The range check also keeps this cast defined: not-a-number and huge values fail it.
        season = named ? getSeason(static_cast<int>(*index)) : std::nullopt;
        _seasonLost = false;
        judge();
    }
}

void WindMapPage::getSiteLocation(const QJsonValue& argument)
{
    const QString position = argument.toString();
    // An argument that is no text reads as empty too, and leaves the position lost if it was.
    if (position.isEmpty())
        return;
    latitude = VelkMath::readDecimal(position.section(',', 0, 0));
    longitude = VelkMath::readDecimal(position.section(',', 1, 1));
    _positionLost = false;
    judge();
}

void WindMapPage::getWindFactor(const QJsonValue& argument)
{
    const auto reported = numberIn(argument);
    if (!reported)
        return;

    const double rounded = MathUtility::RoundToDigit(*reported, RoundToDigitType::One);
    // Judged after rounding, so a small positive factor that rounds to zero is Invalid.
    _latestWindFactor = std::isfinite(rounded) && rounded > 0 ? Verdict::Valid : Verdict::Invalid;
    if (_latestWindFactor == Verdict::Valid)
        windFactor = rounded;
    judge();
}

} // namespace lorvane
