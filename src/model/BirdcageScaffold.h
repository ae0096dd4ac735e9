/*
 * Keeps the answers particular to a birdcage as plain members with defaults, beside what the
 * Scaffold base holds under its type.
 */
#pragma once

#include "model/Scaffold.h"

namespace lorvane {

class BirdcageScaffold final : public Scaffold
{
public:
    BirdcageScaffold() : Scaffold(ScaffoldType::Birdcage) {}

    ScaffoldUsage usage = ScaffoldUsage::GeneralPurpose;
    PerimeterBoardingType perimeterBoarding = PerimeterBoardingType::TopLiftBoarded;
    StabilisationMethodType stabilisationMethod = StabilisationMethodType::FreeStanding;
};

} // namespace lorvane
