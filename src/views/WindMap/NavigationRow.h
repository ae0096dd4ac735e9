#pragma once

#include "model/WindMapPage.h"

#include <QWidget>

class QAbstractButton;

namespace lorvane {

/// Under the online wind map: the link to the offline map, a plea for a valid location, or Next. Only one shows.
class NavigationRow final : public QWidget
{
public:
    NavigationRow();

    QAbstractButton* offlineLink() const { return _offlineLink; }
    QAbstractButton* nextButton() const { return _nextButton; }

    void showFor(WindMapPage::Verdict verdict);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QAbstractButton* _offlineLink;
    QWidget* _invalidLocation;
    QAbstractButton* _nextButton;
};

} // namespace lorvane
