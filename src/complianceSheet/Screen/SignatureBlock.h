#pragma once

#include "complianceSheet/Data/SinglePage.h"
#include "complianceSheet/Screen/SheetCanvas.h"
#include "complianceSheet/Screen/SheetMetrics.h"

#include <algorithm>
#include <span>

namespace lorvane {

class CheckBox;
class PictureInput;
class TextInput;

/// The sign-off panel of one page. It only reports what the user does: SharedSignOff then tells the panels of all
/// pages.
class SignatureBlock : public SheetCanvas
{
    Q_OBJECT

public:
    using TextField = QString Signature::*;
    using PictureField = std::optional<Picture> Signature::*;

    SignatureBlock(SinglePage& page, QWidget* parent);

    // These two change the page's record and the control that shows it.
    void setText(TextField field, const QString& text);
    void setPicture(PictureField field, const std::optional<Picture>& picture);
    /// The checker's rows and footnote keep their room while they are hidden.
    void showChecker(bool shown);

    /// Places the controls and takes the size that they need.
    void layOut(const SheetMetrics::Columns& columns);

signals:
    void textEdited(lorvane::SignatureBlock::TextField field, const QString& text);
    void checkerToggled(bool ticked);
    void pickWanted(lorvane::SignatureBlock::PictureField field);
    void clearWanted(lorvane::SignatureBlock::PictureField field);

private:
    struct LabelledControl
    {
        QString label;
        QWidget* control;
    };

    using Rows = std::span<const LabelledControl>;

    /// Pointers to members have no order and no hash, so they cannot be the keys of a map.
    template<typename Field, typename Input>
    struct Inputs
    {
        std::vector<std::pair<Field, Input*>> entries;

        void add(Field field, Input* input) { entries.emplace_back(field, input); }
        Input* of(Field field) const
        {
            return std::ranges::find(entries, field, &std::pair<Field, Input*>::first)->second;
        }
    };

    LabelledControl makeTextInput(const char* id, const QString& label, TextField field);
    LabelledControl makePictureInput(const char* id, const QString& label, PictureField field);
    LabelledControl makeCheckerBox();

    void sizeControls();
    int labelHeight(const LabelledControl& row) const;
    // Each of these starts at a given place and returns the y at which it ends.
    int addPanel(const SheetMetrics::Columns& columns, QPoint at);
    /// Each row is at least as high as the one `beside` it, so that two columns keep in step.
    int addRows(Rows rows, QPoint at, Rows beside = {});
    int addFootnotes(QPoint at, int width);

    Signature& _record;
    std::optional<SheetMetrics::Columns> _columns;
    SheetMetrics::SignOffWidths _widths{};

    Inputs<TextField, TextInput> _textInputs;
    Inputs<PictureField, PictureInput> _pictureInputs;
    CheckBox* _checkerBox = nullptr;
    std::vector<LabelledControl> _leftRows;
    std::vector<LabelledControl> _rightRows;
    LabelledControl _notes;
};

} // namespace lorvane
