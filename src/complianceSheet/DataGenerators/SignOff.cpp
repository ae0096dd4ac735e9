/*
 * Builds the sign-off block of a page in layers, each of which may replace what the one before it
 * wrote. Fixed labels come first, then the details kept in the sign-off store, then the company
 * from the scaffold record and today's date. A site address from the scaffold's wind record goes
 * in last and takes the place of the stored site reference.
 */
#include "complianceSheet/DataGenerators/SignOff.h"

#include "Utilities/Utility.h"
#include "Utilities/ViewUtility.h"
#include "model/SiteDetails.h"
#include "model/TiedFacadeScaffold.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

#include <QLocale>

namespace lorvane {

namespace {

QString membershipFootnote()
{
    // With no address configured, the sentence still reads properly, as it falls back to a general
    // mention of the web site.
    const QString address = Settings::publisherUrl();
    return "(¹) Use of this Zelbar document does not infer Zelbar membership. Go to "
           + (address.isEmpty() ? "the Zelbar web site" : address)
           + " to confirm membership. Illustrations are indicative.";
}

Signature blankSignOff()
{
    return {
        .Title = "Sign-off",
        .ContractNo = "Contract no:",
        .Client = "Client:",
        .Company = "Company:",
        .ScaffoldRef = "Scaffold reference:",
        .MembershipNumber = "Zelbar membership no (¹):",
        .SiteReference = "Site reference:",
        .Name = "Name:",
        .Position = "Position:",
        .Sign = "Signature:",
        .Date = "Date:",
        .Notes = "Notes:",
        .AdditionalNotes = membershipFootnote(),
        .CheckerName = "Checker name (²):",
        .CheckerSign = "Checker signature:",
        .AdditionalNotes2 = "(²) The checker is responsible for reviewing the input information.",
    };
}

// Details missing from the store become empty text, so the labels still appear with blank values.
void fillFromStore(Signature& signOff, const SiteDetails& stored)
{
    signOff.ContractNoValue = stored.contactNumber.value_or("");
    signOff.ClientValue = stored.client.value_or("");
    signOff.MembershipNumberValue = stored.membershipNo.value_or("");
    signOff.SiteReferenceValue = stored.siteRef.value_or("");
    signOff.NameValue = stored.name.value_or("");
    signOff.PositionValue = stored.position.value_or("");
    signOff.SignValue = ViewUtility::ByteArrayToBitmap(stored.signature);
    signOff.CheckerNameValue = stored.checkerName.value_or("");
    signOff.CheckerSignValue = ViewUtility::ByteArrayToBitmap(stored.checkerSignature);
}

QString todaysDate()
{
    const QString system = Utility::getOS();
    // On this system the date is left blank for the user to fill in.
    if (system == "BB")
        return {};
    const QDate today = Platform::current().today();
    // Android gets a fixed order of day, month and year; elsewhere the short format follows the
    // default locale.
    return system == "Android" ? today.toString("dd/MM/yyyy") : QLocale().toString(today, QLocale::ShortFormat);
}

/// Empty unless the online wind map found one.
QString siteAddress(const Scaffold& scaffold)
{
    const auto* tied = dynamic_cast<const TiedFacadeScaffold*>(&scaffold);
    // Copes with a scaffold that is not tied and with a tied one that has no wind record; both
    // give an empty address.
    return tied && tied->windFactor.get() ? tied->windFactor->SiteAddress : QString();
}

} // namespace

Signature prefilledSignOff(const Scaffold& scaffold)
{
    Signature signOff = blankSignOff();
    // An empty record stands in when nothing is stored, so a first sheet has blank values.
    fillFromStore(signOff, SiteDetails::Read().value_or(SiteDetails{}));
    signOff.CompanyValue = scaffold.customerCompany;
    signOff.DateValue = todaysDate();
    // Must follow `fillFromStore`, which would otherwise overwrite the address with the stored
    // reference.
    if (const QString address = siteAddress(scaffold); !address.isEmpty())
        signOff.SiteReferenceValue = address;
    return signOff;
}

} // namespace lorvane
