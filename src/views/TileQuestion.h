#pragma once

#include "views/TileView.h"

namespace lorvane {

/// All that tells one single-choice screen from another.
struct TileQuestion
{
    /// Writes the tapped value into the screen's data and moves on.
    using Answer = std::function<void(Screen& screen, const QVariant& value)>;

    QString title;
    OptionList listOptions;
    Answer nextView;
    /// Whether the back picture leads to the first screen, not just to the one before.
    bool backLeadsHome = false;
};

/// Asks a TileQuestion. One tap answers it.
class TileQuestionView final : public TileView
{
public:
    TileQuestionView(const ScreenContext& context, TileQuestion question);

private:
    void itemClicked(const QVariant& value) override { _nextView(*this, value); }

    TileQuestion::Answer _nextView;
};

template<typename Value>
struct Option
{
    Value value;
    QString title;
    QString description;
};

/// The tiles of these options, each with the picture that `pictureOf` gives for its value.
template<typename Value, typename Picker>
OptionList optionsOf(Picker pictureOf, std::initializer_list<Option<Value>> options)
{
    OptionList list;
    for (const auto& [value, title, description] : options)
        list.push_back({pictureOf(value), title, description, QVariant::fromValue(value)});
    return list;
}

/// The usual answer: the value goes into one field of the record, and the screen moves on in the given way.
template<typename Value, typename Record, typename Member>
TileQuestion::Answer writesTo(Member Record::*field, void (Screen::*moveOn)() const)
{
    return [field, moveOn](Screen& screen, const QVariant& value) {
        if (const auto record = screen.record<Record>()) {
            (*record).*field = value.value<Value>();
            (screen.*moveOn)();
        }
    };
}

} // namespace lorvane
