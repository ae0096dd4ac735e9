/*
 * Walks through the application at random for 3000 steps and fails if it comes upon the screen
 * titled "Under construction". Each step of the Wanderer picks one action by weighted chance and
 * may then answer a dialog that is open, perhaps one left from an earlier step. The titles met on
 * the way are gathered, to show at the end that the walk got far enough.
 */
#include "harness/driver/Driver.h"
#include "support/Testing.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRandomGenerator>

#include <array>
#include <set>

using namespace lorvane;

namespace {

constexpr auto Sheet = "Velk compliance sheet";

/// Does whatever a user might, in no sensible order.
class Wanderer
{
public:
    explicit Wanderer(Driver& driver) : _driver(driver), _picture(driver.platform().scratchPath("picture.png"))
    {
        QImage image(60, 20, QImage::Format_ARGB32);
        image.fill(Qt::darkBlue);
        image.save(_picture);
    }

    void step()
    {
        // Mostly onwards, or the long flows would never reach their end; and never long on the sheet.
        const bool onSheet = _driver.title() == Sheet;
        const int roll = _random.bounded(100);
        // Home has a chance of 1 in 15 on the sheet and 1 in 200 elsewhere. Otherwise the roll
        // decides: 0 to 5 goes back, 6 to 8 resizes, and so on. From 27 to 34 a PDF is made on the
        // sheet, while elsewhere those rolls go on to the next screen, as 35 to 59 do everywhere;
        // where that fails, something is tapped. From 60 up something is tapped at once.
        if (_random.bounded(onSheet ? 15 : 200) == 0)
            _driver.home();
        else if (roll < 6)
            _driver.back();
        else if (roll < 9)
            _driver.resize({_random.bounded(360, 1400), _random.bounded(400, 1000)});
        else if (roll < 15)
            pressAKey();
        else if (roll < 21)
            drag();
        else if (roll < 27)
            typeSomething();
        else if (roll < 35 && onSheet)
            _driver.tap("pdfCreate");
        else if (roll >= 60 || !_driver.next())
            tapSomething();

        // A dialog often stays open over several steps, and is answered on another screen.
        if (_driver.platform().dialog && _random.bounded(3) == 0)
            answerDialog();
    }

private:
    template<typename List>
    auto oneOf(const List& list)
    {
        // The list must not be empty, as there would be no element to take.
        return list[_random.bounded(static_cast<int>(list.size()))];
    }

    template<typename Widget>
    Widget* anyShowing()
    {
        QList<Widget*> widgets = _driver.screen().findChildren<Widget*>();
        widgets.removeIf([](const Widget* widget) { return !widget->isVisible(); });
        return widgets.isEmpty() ? nullptr : oneOf(widgets);
    }

    void tapSomething()
    {
        // Going back when nothing could be tapped keeps the walk from sticking on such a screen.
        if (!_driver.tap(anyShowing<QAbstractButton>()))
            _driver.back();
    }

    void pressAKey()
    {
        _driver.press(oneOf(std::array{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Up,
                                       Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_End, Qt::Key_Escape}));
    }

    void drag()
    {
        const auto anywhere = [&] {
            return QPoint{_random.bounded(_driver.window().width()), _random.bounded(_driver.window().height())};
        };
        const QPoint from = anywhere();
        // The drag is given as a start and a distance, so the end point is turned into a
        // difference.
        _driver.drag(&_driver.window(), from, anywhere() - from);
    }

    void typeSomething()
    {
        // The texts try an empty field, letters beyond Latin-1, markup with a place marker as
        // QString::arg uses, and a line too wide for most fields.
        if (const auto* input = anyShowing<QLineEdit>())
            _driver.type(input->objectName(),
                         oneOf(QStringList{"", "Łukasz & Tŷ Gwyn", "<b>%1</b>", QString(90, 'W')}));
    }

    void answerDialog()
    {
        ScriptedPlatform& platform = _driver.platform();
        // Needs an open dialog. One that proposes a path is asking where to save, and one that
        // proposes none is asking for a picture.
        const QString good = platform.dialog->proposedPath.isEmpty() ? _picture : platform.scratchPath("sheet.pdf");
        // The good path is listed twice, so half of the answers succeed; the rest are a path in a
        // missing folder or no path at all.
        platform.answerDialog(oneOf(
            std::array<std::optional<QString>, 4>{good, good, platform.scratchPath("no/such/file"), std::nullopt}));
        _driver.settle();
    }

    Driver& _driver;
    QString _picture;
    // The fixed seed gives the same rolls in each run, so that the step named in a failure can be
    // reached again.
    QRandomGenerator _random{13};
};

} // namespace

TEST(RandomWalk, NeverCrashesOrMeetsAScreenThatNoRuleCovers)
{
    ScriptedPlatform platform;
    Driver driver(platform);
    Wanderer wanderer(driver);
    std::set<QString> titles;
    for (int step = 0; step < 3000; ++step) {
        const QString from = driver.title();
        wanderer.step();
        ASSERT_NE(driver.title(), "Under construction") << "at step " << step << ", from " << from;
        titles.insert(driver.title());
    }

    // The walk proves nothing unless it got to the far ends.
    EXPECT_THAT(titles, testing::IsSupersetOf({"Select the season", "Select the tower dimensions", Sheet}));
    EXPECT_FALSE(platform.opened.isEmpty()) << "no PDF was saved";
}
