/*
 * Shows one of three elements according to the wind map page's verdict. All three are placed by
 * hand in resizeEvent, hidden ones included, so showFor only has to switch visibility.
 */
#include "views/WindMap/NavigationRow.h"

#include "components/Label.h"
#include "components/PushButton.h"
#include "components/TextLink.h"

#include <QStyle>

#include <algorithm>

namespace lorvane {

namespace {

constexpr int LinkWidth = 400;
constexpr double TextShare = 0.4; ///< Of the row's width.

QWidget* makeInvalidLocationLabel(QWidget* parent)
{
    auto* label = new Label("Please select a valid location", TextStyle::subTitle, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

NavigationRow::NavigationRow()
    : _offlineLink(new TextLink("Press here to use a wind map that does not require an Internet connection",
                                TextStyle::subTitle2, this)),
      _invalidLocation(makeInvalidLocationLabel(this)), _nextButton(new PushButton("Next", Styles::next, this))
{
    _offlineLink->setObjectName("offlineLink");
    // The button sets the height even while it is hidden, so the row does not jump when the
    // verdict changes.
    setFixedHeight(_nextButton->sizeHint().height());
    showFor(WindMapPage::Verdict::Awaited);
}

void NavigationRow::showFor(WindMapPage::Verdict verdict)
{
    using enum WindMapPage::Verdict;
    _offlineLink->setVisible(verdict == Awaited);
    _invalidLocation->setVisible(verdict == Invalid);
    _nextButton->setVisible(verdict == Valid);
}

void NavigationRow::resizeEvent(QResizeEvent* /*event*/)
{
    const auto place = [this](QWidget* element, int elementWidth, Qt::Alignment alignment) {
        // With the direction fixed as left to right, Next stays at the right edge in any locale.
        element->setGeometry(QStyle::alignedRect(Qt::LeftToRight, alignment, {elementWidth, height()}, rect()));
    };
    const int share = qRound(TextShare * width());
    // The link prefers 400, grows with the share and never exceeds the row. A row of 1200 gives
    // 480, one of 800 gives 400, and one of 300 gives 300.
    place(_offlineLink, std::clamp(LinkWidth, share, width()), Qt::AlignHCenter);
    place(_invalidLocation, share, Qt::AlignHCenter);
    place(_nextButton, _nextButton->sizeHint().width(), Qt::AlignRight);
}

} // namespace lorvane
