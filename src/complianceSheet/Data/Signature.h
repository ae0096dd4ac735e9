#pragma once

#include "platform/Picture.h"

#include <optional>

namespace lorvane {

/// The sign-off of one page. Each label is followed by its value, which the user may edit on the sheet screen.
struct Signature
{
    QString Title;
    /// A line under the title, if not empty.
    QString AdditionalDescription;

    QString ContractNo, ContractNoValue;
    QString Client, ClientValue;
    QString Company, CompanyValue;
    QString ScaffoldRef, ScaffoldRefValue;
    QString MembershipNumber, MembershipNumberValue;
    QString SiteReference, SiteReferenceValue;
    QString Name, NameValue;
    QString Position, PositionValue;
    QString Sign;
    std::optional<Picture> SignValue;
    QString Date, DateValue;
    QString Notes, NotesValue;
    /// The first footnote. If it is empty, neither footnote is printed.
    QString AdditionalNotes;

    QString CheckerName, CheckerNameValue;
    QString CheckerSign;
    std::optional<Picture> CheckerSignValue;
    /// The second footnote, which goes with the checker's signature.
    QString AdditionalNotes2;
};

} // namespace lorvane
