#pragma once

#include "model/Enum/EnumData.h"
#include "model/Observable.h"
#include "platform/Settings.h"

#include <QString>

namespace lorvane {

/// The user's answers about one scaffold; the base of the seven kinds.
class Scaffold : public Observable
{
public:
    explicit Scaffold(ScaffoldType type = ScaffoldType::Independent) : scaffoldType(this, "scaffoldType", type) {}

    /// Writes this record's answers into `target`.
    virtual void copyTo(Scaffold& target) const { target = *this; }

    /// The user's own company, printed in every sign-off.
    Field<QString> customerCompany{this, "customerCompany"};
    Field<QString> customerName{this, "customerName"};
    Field<QString> position{this, "position"};
    Field<QString> siteReferenceValue{this, "siteReferenceValue"};
    Field<QString> date{this, "date"};
    Field<QString> customerEmail{this, "customerEmail", Settings::customerEmail()};
    Field<ScaffoldType> scaffoldType;
    Field<TubeMaterialType> tubeMaterialType{this, "tubeMaterialType", TubeMaterialType::Steel4mm235};
};

} // namespace lorvane
