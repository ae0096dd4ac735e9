#include "components/TextInput.h"

#include "components/Label.h"
#include "platform/Store.h"
#include "skins/ContainerSkins.h"

#include <QKeyEvent>
#include <QPainter>

namespace lorvane {

namespace {

constexpr QMargins Padding{10, 0, 10, 0};
constexpr int VerticalPadding = 13;

constexpr ContainerSkin Resting{.fill = Theme::paper, .border = Theme::line, .borderWidth = 1.5, .radius = 6};
constexpr ContainerSkin Editing{.fill = Theme::paper, .border = Theme::tint, .borderWidth = 2, .radius = 6};
constexpr ContainerSkin ReadOnly{.fill = Colours::backColour1, .border = Colours::backColour3, .radius = 6};

} // namespace

TextInput::TextInput(TextStyle style, QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(int(Store::MaximumTextLength));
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
