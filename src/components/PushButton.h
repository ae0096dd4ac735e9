/*
 * Joins a caption to a skin, which supplies the size and the look.
 */
#pragma once

#include "components/Tappable.h"
#include "skins/ButtonSkins.h"

namespace lorvane {

class PushButton : public Tappable
{
    Q_OBJECT

public:
    explicit PushButton(const QString& caption, const PushButtonSkin& skin = ButtonSkin, QWidget* parent = nullptr);

    QSize sizeHint() const override { return _skin.sizeFor(text()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A copy, so the skin object passed in may go away.
    PushButtonSkin _skin;
};

} // namespace lorvane
