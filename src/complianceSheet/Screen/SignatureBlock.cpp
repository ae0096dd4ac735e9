/*
 * Keeps one page's sign-off fields in step with the controls that show them. The constructor makes
 * a control for each field and files it under its pointer to member, by which setText, setPicture
 * and showChecker find it again. Edits and taps leave as signals, and this class writes to the
 * record only in its two setters. Geometry comes later: layOut stores the columns, sizes the
 * controls, then has addPanel and addRows place them from the top down, each returning the y it
 * reached.
 */
#include "complianceSheet/Screen/SignatureBlock.h"

#include "complianceSheet/Screen/PictureInput.h"
#include "components/CheckBox.h"
#include "components/TextInput.h"

namespace lorvane {

namespace {

using enum TextStyle;

constexpr int ControlHeight = Theme::FingerSize - 4;
constexpr int Gap = 6;
constexpr int PanelPadding = 10;
constexpr int BottomMargin = 14;

constexpr QColor PanelGrey{0xEC, 0xEC, 0xEC};
constexpr ContainerSkin Panel{.fill = PanelGrey, .border = PanelGrey, .radius = 4};

} // namespace

// The block keeps a reference to the page's SignatureData, so the page must outlive it.
// showChecker comes last because it needs the check box and both checker controls to exist.
SignatureBlock::SignatureBlock(SinglePage& page, QWidget* parent) : SheetCanvas(parent), _record(page.SignatureData)
{
    // The Tab key follows the order in which the controls are made.
    _leftRows = {
        makeTextInput("signContractNo", _record.ContractNo, &Signature::ContractNoValue),
        makeTextInput("signCompnay", _record.Company, &Signature::CompanyValue),
        makeTextInput("signMembership", _record.MembershipNumber, &Signature::MembershipNumberValue),
        makeTextInput("signName", _record.Name, &Signature::NameValue),
        makeTextInput("signPos", _record.Position, &Signature::PositionValue),
        makeCheckerBox(),
        makeTextInput("checkerSignName", _record.CheckerName, &Signature::CheckerNameValue),
        makePictureInput("signCheckerImage", _record.CheckerSign, &Signature::CheckerSignValue),
    };
    _rightRows = {
        makeTextInput("signClient", _record.Client, &Signature::ClientValue),
        makeTextInput("signScaffoldRef", _record.ScaffoldRef, &Signature::ScaffoldRefValue),
        makeTextInput("signSiteRef", _record.SiteReference, &Signature::SiteReferenceValue),
        makePictureInput("signImage", _record.Sign, &Signature::SignValue),
        makeTextInput("signDate", _record.Date, &Signature::DateValue),
    };
    _notes = makeTextInput("signNotes", _record.Notes, &Signature::NotesValue);

    _textInputs.of(&Signature::CompanyValue)->setReadOnly(true);
    showChecker(false);
}

SignatureBlock::LabelledControl SignatureBlock::makeTextInput(const char* id, const QString& label, TextField field)
{
    auto* input = new TextInput(complianceSheetTextInput, this);
    input->setObjectName(id);
    input->setAccessibleName(label);
    // The entry has to be there before setText, which finds the input through it.
    _textInputs.add(field, input);
    setText(field, _record.*field);
    // Typing alone leaves _record as it was: the new text gets there when setText is called in
    // answer to the signal.
    connect(input, &TextInput::textEdited, this, [this, field](const QString& text) { emit textEdited(field, text); });
    return {label, input};
}

SignatureBlock::LabelledControl SignatureBlock::makePictureInput(const char* id, const QString& label,
                                                                 PictureField field)
{
    auto* input = new PictureInput(id, label, this);
    input->setPicture(_record.*field);
    _pictureInputs.add(field, input);
    connect(input, &PictureInput::pickWanted, this, [this, field] { emit pickWanted(field); });
    connect(input, &PictureInput::clearWanted, this, [this, field] { emit clearWanted(field); });
    return {label, input};
}

SignatureBlock::LabelledControl SignatureBlock::makeCheckerBox()
{
    _checkerBox = new CheckBox("Include checker signature", complianceParagraphText, this);
    _checkerBox->setObjectName("showCheckerSignature");
    connect(_checkerBox, &CheckBox::toggled, this, &SignatureBlock::checkerToggled);
    return {{}, _checkerBox};
}

void SignatureBlock::setText(TextField field, const QString& text)
{
    _record.*field = text;

    // The input that is being typed in already has the text, and keeps its cursor. The others show the text's start.
    TextInput* input = _textInputs.of(field);
    if (input->text() != text) {
        input->setText(text);
        input->setCursorPosition(0);
    }
}

void SignatureBlock::setPicture(PictureField field, const std::optional<Picture>& picture)
{
    _record.*field = picture;
    _pictureInputs.of(field)->setPicture(picture);
}

void SignatureBlock::showChecker(bool shown)
{
    // Without the blocker, setChecked would emit toggled and so checkerToggled, as if the user had
    // ticked the box.
    const QSignalBlocker quiet(_checkerBox);
    _checkerBox->setChecked(shown);
    _textInputs.of(&Signature::CheckerNameValue)->setVisible(shown);
    _pictureInputs.of(&Signature::CheckerSignValue)->setVisible(shown);
    // The labels and the footnote get their visibility while the sheet is composed, so they need a
    // new layout. Before the first layOut there are no columns to do it with.
    if (_columns)
        layOut(*_columns);
}

void SignatureBlock::layOut(const SheetMetrics::Columns& columns)
{
    _columns = columns;
    _widths = SheetMetrics::signOffWidthsFor(columns);
    // addRows reads the controls' heights, so they must have their sizes before compose runs.
    sizeControls();
    compose([&] {
        const int x = columns.margin();
        // addRows leaves a Gap after the last row, which is swapped here for the padding: if that
        // row ends at y 400, addPanel returns 406 and the panel ends at 410.
        const int panelEnd = addPanel(columns, {x, PanelPadding}) - Gap + PanelPadding;
        const int paperWidth = int(columns.pageWidth);
        const int inset = x / 3;
        addBox(Panel, {inset, 0, paperWidth - 2 * inset, panelEnd});
        resize(paperWidth, addFootnotes({x, panelEnd + PanelPadding}, columns.titleWidth()) + BottomMargin);
    });
}

void SignatureBlock::sizeControls()
{
    for (const auto& [field, input] : _textInputs.entries)
        input->resize(field == &Signature::NotesValue ? _widths.notes : _widths.input, ControlHeight);
    _pictureInputs.of(&Signature::SignValue)->layOut(_widths.signature, ControlHeight);
    _pictureInputs.of(&Signature::CheckerSignValue)->layOut(_widths.checkerSignature, ControlHeight);
    _checkerBox->resize(_widths.checkBox, std::max(ControlHeight, _checkerBox->heightForWidth(_widths.checkBox)));
}

int SignatureBlock::labelHeight(const LabelledControl& row) const
{
    // Has to measure with the style and width that addRows draws with, or the centring there goes
    // wrong.
    return heightOf(row.label, {complianceParagraphText}, _widths.label);
}

int SignatureBlock::addPanel(const SheetMetrics::Columns& columns, QPoint at)
{
    at.setY(addText(_record.Title, {subTitle}, at, columns.criteriaWidth()));
    at.setY(addText(_record.AdditionalDescription, {complianceParagraphText}, at, columns.criteriaWidth()) + Gap);
    // With two columns, each side gets the other as `beside`. In a single column no row has a
    // neighbour, so no height is borrowed.
    const int leftEnd = addRows(_leftRows, at, columns.isSingleColumn ? Rows() : _rightRows);
    const int rightEnd =
        addRows(_rightRows, columns.secondColumnStart(at, leftEnd), columns.isSingleColumn ? Rows() : _leftRows);
    return addRows({&_notes, 1}, {at.x(), std::max(leftEnd, rightEnd)});
}

int SignatureBlock::addRows(Rows rows, QPoint at, Rows beside)
{
    for (size_t index = 0; index < rows.size(); ++index) {
        const auto& [label, control] = rows[index];
        const int textHeight = labelHeight(rows[index]);
        // With a label 20 high, a control 40 high and a neighbouring label 56 high, the row is 56:
        // the label moves down 18, the control 8, and the next row starts 62 lower. Rows beyond
        // the end of `beside` use only their own heights.
        const int height =
            std::max({textHeight, control->height(), index < beside.size() ? labelHeight(beside[index]) : 0});
        // isHidden reports an explicit hide, whereas isVisible would also be false while the page
        // itself is not on screen.
        addText(label, {complianceParagraphText}, at + QPoint(0, (height - textHeight) / 2), _widths.label,
                !control->isHidden());
        control->move(at + QPoint(control == _checkerBox ? 0 : _widths.inputStart, (height - control->height()) / 2));
        at.ry() += height + Gap;
    }
    return at.y();
}

int SignatureBlock::addFootnotes(QPoint at, int width)
{
    const TextLook look{complianceParagraphText_Italic};
    at.setY(addText(_record.AdditionalNotes, look, at, width));
    return addText(_record.AdditionalNotes2, look, at, width, _checkerBox->isChecked());
}

} // namespace lorvane
