/*
 * Turns a walk written as lines of text into actions on the Driver. Each line is split at its
 * first blank into a step's name and its arguments; the name is looked up in a table, and the
 * function found there calls the Driver and hands back its success or failure. A walk ends at the
 * first failure, so a later step can count on the screen that the earlier ones reached.
 */
#include "harness/driver/Steps.h"

#include <QTextStream>

#include <algorithm>
#include <map>

namespace lorvane {

namespace {

struct Step
{
    /// The first word after the step's name, and all that follows that word.
    QString first() const { return arguments.section(' ', 0, 0); }
    // For "type site North wall" the arguments are "site North wall", so first() is "site" and
    // this is "North wall". With no second word it is empty, and `type` then just clears the
    // input.
    QString rest() const { return arguments.section(' ', 1); }

    Driver& driver;
    QString arguments;
    QTextStream& out;
};

bool pause(const Step& step)
{
    bool isNumber = false;
    const int milliseconds = step.arguments.toInt(&isNumber);
    // A missing number fails here too, because an empty text does not convert.
    if (!isNumber || milliseconds < 0)
        return false;
    step.driver.pause(std::chrono::milliseconds(milliseconds));
    return true;
}

bool dump(const Step& step)
{
    step.out << "== " << step.driver.title() << '\n';
    for (const QString& text : step.driver.texts())
        step.out << text << '\n';
    // The stream buffers its text; flushing puts the dump out before the next step runs.
    step.out.flush();
    return true;
}

} // namespace

bool playStep(Driver& driver, const QString& line, QTextStream& out)
{
    // The lambdas capture nothing, so they convert to plain function pointers; what they work on
    // reaches them through Step.
    static const std::map<QString, bool (*)(const Step&)> Steps{
        {"choose", [](const Step& step) { return step.driver.choose(step.arguments); }},
        {"tap", [](const Step& step) { return step.driver.tap(step.arguments); }},
        {"slide", [](const Step& step) { return step.driver.slide(step.arguments.split(' ', Qt::SkipEmptyParts)); }},
        {"next", [](const Step& step) { return step.driver.next(); }},
        {"back", [](const Step& step) { return step.driver.back(); }},
        {"home", [](const Step& step) { return step.driver.home(); }},
        {"type", [](const Step& step) { return step.driver.type(step.first(), step.rest()); }},
        {"pick", [](const Step& step) { return step.driver.pick(step.first(), step.rest()); }},
        {"save", [](const Step& step) { return step.driver.save(step.arguments); }},
        {"wait", [](const Step& step) { return step.driver.wait(step.arguments); }},
        {"pause", pause},
        {"size",
         [](const Step& step) {
             // A word that is not a number becomes 0, and resize() refuses an empty size: "size
             // 1280" gives 1280 by 0 and fails.
             return step.driver.resize({step.first().toInt(), step.rest().toInt()});
         }},
        {"shot", [](const Step& step) { return step.driver.shot(step.arguments); }},
        {"dump", dump},
    };

    const QString words = line.trimmed();
    if (words.isEmpty() || words.startsWith('#'))
        return true;
    const auto found = Steps.find(words.section(' ', 0, 0));
    return found != Steps.end() && found->second({driver, words.section(' ', 1).trimmed(), out});
}

bool playSteps(Driver& driver, const QStringList& lines)
{
    QTextStream out(stdout);
    return std::ranges::all_of(lines, [&](const QString& line) { return playStep(driver, line, out); });
}

QStringList stepsToSevenPageSheet()
{
    // The text is split at commas, so no step in it may contain one. `choose` compares member
    // names exactly, hence the small f in TubeAndfitting.
    return QString("next,choose Independent,next,choose UpTo2mLift,next,choose GeneralPurpose,choose TubeAndfitting,"
                   "choose Steel4mm235,choose Unclad,choose Impermeable,choose PavementLift,choose TwoBayBridge,"
                   "choose ThreeBayBridge,choose CantileverFan,next,choose TiedPavLift,next,next,choose LoadingBay,"
                   "choose LadderAccess,next,choose Country,choose Green,choose Flat,choose Winter")
        .split(',');
}

} // namespace lorvane
