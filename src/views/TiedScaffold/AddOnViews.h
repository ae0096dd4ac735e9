#pragma once

#include "model/TiedFacadeScaffold.h"
#include "views/TileView.h"

// The two screens on which several tiles may be chosen. Taps change a working set, and the record takes it over only
// when the user moves on. "None" empties the set and moves on at once.

namespace lorvane {

class MultiSelectView : public TileView
{
public:
    MultiSelectView(const ScreenContext& context, QString title);

protected:
    /// Stores the working set in the record and moves on.
    virtual void nextView() = 0;
};

/// Needs a tied scaffold as its data.
class ScaffoldAddOnsView final : public MultiSelectView
{
public:
    explicit ScaffoldAddOnsView(const ScreenContext& context);

private:
    void itemClicked(const QVariant& value) override;
    void nextView() override;

    std::shared_ptr<TiedFacadeScaffold> _scaffold;
    MainScaffoldAddOns _scaffoldAddOns;
};

/// Needs a tied independent scaffold as its data.
class AttachedScaffoldView final : public MultiSelectView
{
public:
    explicit AttachedScaffoldView(const ScreenContext& context);

private:
    void itemClicked(const QVariant& value) override;
    void nextView() override;

    std::shared_ptr<IndependentScaffold> _scaffold;
    AttachedTowerScaffolds _attachedTowerScaffolds;
};

} // namespace lorvane
