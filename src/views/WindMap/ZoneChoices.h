#pragma once

#include "model/Enum/Enumerations.h"

#include <QWidget>

class QGridLayout;

namespace lorvane {

/// The four wind zones' buttons over those of sixteen cities, in one grid that the arrow keys move through.
class ZoneChoices final : public QWidget
{
    Q_OBJECT

public:
    explicit ZoneChoices(QWidget* parent = nullptr);

    /// What four columns need.
    int fullWidth() const { return _fullWidth; }
    /// Takes four columns if they fit into this width, else two.
    void reflow(int width);

signals:
    void zonePicked(lorvane::WindZone zone);
    void focusMoved(QWidget* button);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setColumns(int columns);

    QGridLayout* _grid;
    QWidgetList _buttons;
    int _columns = 0;
    int _fullWidth = 0;
};

} // namespace lorvane
