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
/// what came in, after its last whole character, where a maximum length would cut an emoji in half or take the accent
/// off a letter.
class BoundedText : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override
    {
        if (text.size() > TextLength::Maximum) {
            // What came in ends at the cursor, and starts where the text stops being the one before, or earlier: an
            // "a" typed before an "a" leaves the text the same up to the cursor.
            const qsizetype end = cursor;
            const qsizetype latestStart = end - std::max<qsizetype>(0, text.size() - _before.size());
            qsizetype start = 0;
            while (start < latestStart && start < _before.size() && text[start] == _before[start])
                ++start;
            const qsizetype room = TextLength::Maximum - (text.size() - (end - start));
            qsizetype cut = std::max(start, TextLength::wholeCharactersUpTo(text, start + room));
            // A character may come in halves, as two key presses; the half that came first was no character of its own.
            if (cut > 0 && cut < text.size() && text[cut - 1].isHighSurrogate() && text[cut].isLowSurrogate())
                --cut;
            text.remove(cut, end - cut);
            cursor = int(cut);
        }
        _before = text;
        return Acceptable;
    }

private:
    mutable QString _before;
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
