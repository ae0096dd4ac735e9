/*
 * Shows the terms as one rich-text label inside a scrolling panel. The constructor fills a style
 * sheet with the theme's heading font and colour, puts it before the text and hands the label to
 * the scroll area. On each resize the side margins are set anew, so that the lines do not grow too
 * long on a wide window.
 */
#include "views/termsConditions/TermsConditionsControl.h"

#include "components/Label.h"
#include "skins/Theme.h"

namespace lorvane {

namespace {

// In pixels. Width beyond this goes to the margins and not to the text.
constexpr int LongestLine = 780;
constexpr int LeastMargin = 24;

// %1 to %3 are the heading's family, pixel size and colour, filled in by the constructor in that
// order.
constexpr auto StyleSheet = R"(<style>
p { white-space: pre-wrap; margin-top: 0; margin-bottom: 12px; }
.heading { font-family: '%1'; font-size: %2px; font-weight: normal; color: %3; margin-top: 10px; }
.padding1 { margin-left: 20px; }
.padding2 { margin-left: 50px; }
</style>)";

// Since pre-wrap shows line breaks as they stand, each paragraph has to stay on one source line.
constexpr auto textFlowAsXML = R"(
<p>Please read these terms before you use Lorvane. People will work on the scaffolds that it describes.</p>

<p class="heading">Warranty disclaimer</p>
<p class="padding1">1. Lorvane checks your answers against the standard tube-and-fitting designs of the Velk:13 guidance. It is an aid for competent people. It does not replace the guidance, your training or your judgement.</p>
<p class="padding1">2. A compliance sheet holds only for the scaffold that you described, built exactly as the sheet says. It is up to you to:</p>
<p class="padding2">(a) give true and complete answers about the scaffold and its site;</p>
<p class="padding2">(b) check the sheet before you sign it or pass it on;</p>
<p class="padding2">(c) make sure that the ground, the building and the ties can carry the loads stated;</p>
<p class="padding2">(d) have the scaffold erected, inspected, altered and dismantled by competent people, as the law requires.</p>
<p class="padding1">3. Ask a competent scaffold designer whenever Lorvane says that design advice is required, whenever the scaffold differs from its sheet, and whenever you are in doubt.</p>
<p class="padding1">4. The results are only as good as the safe-height tables installed with Lorvane. A sheet that carries a sample-data warning rests on invented figures: never erect a scaffold from it. The built-in wind map is indicative only.</p>
<p class="padding1">5. Lorvane is supplied as it is. We do not promise that it is free of errors or that it suits your job.</p>
<p class="padding1">6. As far as the law allows, the publisher, the developer and their partners are not liable for loss or damage that comes from using Lorvane. Nothing here limits a liability that the law does not allow to be limited, such as for death or personal injury caused by negligence.</p>

<p class="heading">Software licence</p>
<p class="padding1">7. You may use Lorvane in your own business, and give the sheets that you make to your clients, your workers and anyone who inspects the scaffold.</p>
<p class="padding1">8. You may not:</p>
<p class="padding2">(a) change the figures or conditions on a sheet after Lorvane has made it;</p>
<p class="padding2">(b) remove a warning from a sheet;</p>
<p class="padding2">(c) present a sheet as the work of a designer, or as the publisher's approval of a scaffold.</p>
<p class="padding1">9. Lorvane uses software and typefaces made by others. Their own licences apply to them, and nothing here takes away a right that those licences give you.</p>
<p class="padding1">10. This licence ends if you break these terms.</p>

<p class="heading">Your information</p>
<p class="padding1">11. Your company name, logo, sign-off details and signatures are kept on this device, and appear on the sheets that you save.</p>
<p class="padding1">12. If you use the online wind map, the site's position, its surroundings, the season and the scaffold's height go to the wind-map service, and the position goes to an address service to find the site's address.</p>
)";

} // namespace

// The panel gets a function rather than a number, so that a tenth of the height is worked out from
// the present size: 60 at a height of 600.
TermsConditionsControl::TermsConditionsControl(QWidget* parent) : ScrollPanel([this] { return height() / 10; }, parent)
{
    // The font has to be sized in pixels, as pixelSize() gives -1 for one sized in points.
    const QFont heading = fontOf(TextStyle::heading);
    auto* richText = new QLabel;
    applyTextStyle(*richText, TextStyle::bodyText);
    richText->setTextFormat(Qt::RichText);
    richText->setTextInteractionFlags(Qt::NoTextInteraction);
    richText->setWordWrap(true);
    richText->setAlignment(Qt::AlignTop);
    // The arguments go into the style sheet before the terms are added, so a per cent sign in the
    // terms is never taken for a placeholder.
    richText->setText(
        QString(StyleSheet).arg(heading.family()).arg(heading.pixelSize()).arg(colourOf(TextStyle::heading).name())
        + textFlowAsXML);
    area()->setWidget(richText);
    area()->setAccessibleName("Terms and conditions");
}

void TermsConditionsControl::resizeEvent(QResizeEvent* /*event*/)
{
    // At a width of 1000 the margins are 110 each and the text gets 780. At 800 the sum gives only
    // 10, so 24 holds and the text gets 752; the least margin rules below 828.
    const int margin = std::max((width() - LongestLine) / 2, LeastMargin);
    area()->widget()->setContentsMargins(margin, 0, margin, 0);
}

} // namespace lorvane
