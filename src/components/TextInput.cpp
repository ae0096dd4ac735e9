#include "components/TextInput.h"

#include "components/Label.h"
#include "platform/TextLength.h"
#include "skins/ContainerSkins.h"

#include <QKeyEvent>
#include <QPainter>
#include <QValidator>

namespace lorvane {

namespace {

constexpr QMargins Padding{10, 0, 10, 0};
constexpr int VerticalPadding = 13;

constexpr ContainerSkin Resting{.fill = Theme::paper, .border = Theme::line, .borderWidth = 1.5, .radius = 6};
constexpr ContainerSkin Editing{.fill = Theme::paper, .border = Theme::tint, .borderWidth = 2, .radius = 6};
constexpr ContainerSkin ReadOnly{.fill = Colours::backColour1, .border = Colours::backColour3, .radius = 6};

/// Holds the text within its bound, however it comes in: typed, pasted, dropped or set. What does not fit is cut from
/// what came in, in whole characters, where a maximum length would cut an emoji in half or take the accent off a
/// letter. A character may come in one code point at a time: when one does not fit, what came of that character before
/// goes too, and so does what comes of it after.
class BoundedText : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override
    {
        // Where this changes the text, the field takes what it leaves and validates that again. It is no new input:
        // taken for one, it would end the refusal of a character that did not fit, and let the rest of it in.
        if (text == _before)
            return Acceptable;
        refuseTheRestOfTheRefusedCharacter(text, cursor);
        if (text.size() > TextLength::Maximum)
            refuseWhatDoesNotFit(text, cursor);
        _before = text;
        return Acceptable;
    }

private:
    /// Where what came in starts: it ends at the cursor. It starts where the text stops being the one before, or
    /// earlier: an "a" typed before an "a" leaves the text the same up to the cursor.
    qsizetype startOfWhatCameIn(const QString& text, int cursor) const
    {
        const qsizetype latestStart = cursor - std::max<qsizetype>(0, text.size() - _before.size());
        qsizetype start = 0;
        while (start < latestStart && start < _before.size() && text[start] == _before[start])
            ++start;
        return start;
    }

    void refuseTheRestOfTheRefusedCharacter(QString& text, int& cursor) const
    {
        const qsizetype start = startOfWhatCameIn(text, cursor);
        if (_refused.isEmpty() || start != _refusedAt || cursor <= start) {
            _refused.clear();
            return;
        }
        const QString cameIn = text.sliced(start, cursor - start);
        const qsizetype goesOn = TextLength::endOfCharacterAcross(_refused + cameIn, _refused.size()) - _refused.size();
        if (goesOn < cameIn.size())
            _refused.clear(); // The refused character is over, and what follows it is taken if it fits.
        else
            _refused += cameIn;
        text.remove(start, goesOn);
        cursor -= int(goesOn);
    }

    void refuseWhatDoesNotFit(QString& text, int& cursor) const
    {
        const qsizetype start = startOfWhatCameIn(text, cursor);
        const qsizetype room = TextLength::Maximum - (text.size() - (cursor - start));
        // Before the start when what came in would have finished a character that was there.
        const qsizetype cut = TextLength::wholeCharactersUpTo(text, start + room);
        _refused = text.sliced(cut, cursor - cut);
        _refusedAt = cut;
        text.remove(cut, cursor - cut);
        cursor = int(cut);
    }

    mutable QString _before;
    /// Of the character that did not fit, what has come so far; it is refused while it goes on at the same place.
    mutable QString _refused;
    mutable qsizetype _refusedAt = 0;
};

} // namespace

TextInput::TextInput(TextStyle style, QWidget* parent) : QLineEdit(parent)
{
    setValidator(new BoundedText(this));
    setFrame(false);
    setTextMargins(Padding);
    applyTextStyle(*this, style);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    setPalette(colours);
}

QSize TextInput::sizeHint() const
{
    return {QLineEdit::sizeHint().width(), fontMetrics().height() + 2 * VerticalPadding};
}

QVariant TextInput::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return query == Qt::ImEnterKeyType ? QVariant(Qt::EnterKeyDone) : QLineEdit::inputMethodQuery(query);
}

void TextInput::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const ContainerSkin& editable = hasFocus() ? Editing : Resting;
        (isReadOnly() ? ReadOnly : editable).paint(painter, rect(), {.disabled = !isEnabled()});
    }
    QLineEdit::paintEvent(event);
}

void TextInput::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return;

    // The parent takes the focus, so that the screen still hears the keys and Tab goes on from nearby.
    event->accept();
    if (parentWidget())
        parentWidget()->setFocus();
    if (hasFocus())
        clearFocus();
}

} // namespace lorvane
