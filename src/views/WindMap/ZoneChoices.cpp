/*
 * Shows one button for each wind zone and each listed city, and turns a click on either kind into
 * zonePicked with the zone behind it. The constructor fills _buttons, zones first, and everything
 * after relies on that order: setColumns() derives a button's row and column from its index, and
 * keyPressEvent() moves the focus by adding to the index.
 */
#include "views/WindMap/ZoneChoices.h"

#include "Images/WindPictures.h"
#include "components/SwatchButton.h"

#include <QGridLayout>
#include <QKeyEvent>

#include <array>
#include <utility>

namespace lorvane {

namespace {

using enum WindZone;

/// From the calmest to the windiest.
constexpr std::array Zones{Green, Yellow, Orange, Red};

struct City
{
    const char* name;
    WindZone zone;
};

/// In rows of four, every column is in alphabetical order.
constexpr std::array<City, 16> Cities{{
    // clang-format off
    {"Belfast", Yellow},   {"Birmingham", Green}, {"Bristol", Green},    {"Cambridge", Green},
    {"Edinburgh", Yellow}, {"Cardiff", Green},    {"Hull", Green},       {"Glasgow", Yellow},
    {"Leeds", Green},      {"Leicester", Green},  {"Liverpool", Green},  {"London", Green},
    {"Manchester", Green}, {"Norwich", Green},    {"Nottingham", Green}, {"Southampton", Green},
    // clang-format on
}};

constexpr int FullColumns = 4;
constexpr int ButtonGap = 4;

QString nameOf(WindZone zone)
{
    return QVariant::fromValue(zone).toString();
}

} // namespace

ZoneChoices::ZoneChoices(QWidget* parent) : QWidget(parent), _grid(new QGridLayout(this))
{
    const auto add = [this](const QString& caption, WindZone zone, SwatchButton::Size size) {
        auto* button = new SwatchButton(WindPictures::zoneSwatch(zone), caption, size, this);
        connect(button, &Tappable::clicked, this, [this, zone] { emit zonePicked(zone); });
        _buttons << button;
        return button;
    };
    for (const WindZone zone : Zones)
        add(nameOf(zone), zone, SwatchButton::Size::Large)->setAnswer(QVariant::fromValue(zone));
    for (const auto& [name, zone] : Cities)
        add(name, zone, SwatchButton::Size::Small)->setAccessibleName(QString("%1, %2 zone").arg(name, nameOf(zone)));

    _grid->setContentsMargins({});
    _grid->setSpacing(ButtonGap);
    setColumns(FullColumns);
    // Measured after the spacing is set and while four columns are in place, or reflow() would
    // compare with the wrong width.
    _fullWidth = _grid->minimumSize().width();
}

void ZoneChoices::reflow(int width)
{
    setColumns(width >= _fullWidth ? FullColumns : FullColumns / 2);
}

void ZoneChoices::setColumns(int columns)
{
    // _columns starts at 0, so the constructor's call gets past this.
    if (std::exchange(_columns, columns) == columns)
        return;
    // A column that falls out of use must lose its stretch, or it would still take a share of the
    // width.
    for (int column = 0; column < FullColumns; ++column)
        _grid->setColumnStretch(column, column < columns ? 1 : 0);
    for (int index = 0; index < _buttons.size(); ++index) {
        _grid->removeWidget(_buttons[index]);
        // Button 5 sits in row 1, column 1 of four columns, and in row 2, column 1 of two.
        _grid->addWidget(_buttons[index], index / columns, index % columns);
    }
}

void ZoneChoices::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up: step = -_columns; break;
    case Qt::Key_Down: step = _columns; break;
    default: event->ignore(); return;
    }

    // With no button focused, any arrow key goes to the first. A step past either end finds null
    // and leaves the focus alone.
    const qsizetype focused = _buttons.indexOf(window()->focusWidget());
    if (QWidget* button = _buttons.value(focused < 0 ? 0 : focused + step)) {
        button->setFocus(Qt::TabFocusReason);
        emit focusMoved(button);
    }
}

} // namespace lorvane
