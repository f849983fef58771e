/*
 * Draws the overwrite indicator as a filled square or circle, and turns the pick-list combos into
 * free-text fields whose case-insensitive pop-up suggestions a handler may reload just before the
 * list opens. setSuggestions swaps the items with signals blocked and puts the typed text back, so
 * a reload on opening does not disturb the user's entry. The validator rewrites code input to
 * upper case and accepts it every time.
 */
#include "subjectwindows/subjectdatawidgets.h"

#include "examination/savenames.h"

#include <QCompleter>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>

namespace vuziri {

IndicatorShape::IndicatorShape(QWidget* parent) : QWidget(parent)
{
    setFixedSize(16, 16);
}

void IndicatorShape::setLook(Form form, const QColor& colour)
{
    m_form = form;
    m_colour = colour;
    update();
}

void IndicatorShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(m_colour);
    // With the fixed 16×16 size the box runs from (1,1) and is 13×13, so the black outline stays
    // inside the widget.
    const QRect box = rect().adjusted(1, 1, -2, -2);
    if (m_form == Form::Circle)
        painter.drawEllipse(box);
    else
        painter.drawRect(box);
}

PickListCombo::PickListCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // Pressing Enter does not add the typed text to the suggestions.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    // Suggestions in a pop-up: an inline completion would change the typed
    // text itself.
    auto* completer = new QCompleter(model(), this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setMaxVisibleItems(20);
    setCompleter(completer);
}

void PickListCombo::setSuggestions(const QStringList& items)
{
    const QString typed = currentText();
    // Without the blocker, clearing and refilling would emit index and text changes that listeners
    // would take for an edit.
    const QSignalBlocker blocker(this);
    clear();
    addItems(items);
    // clear() has emptied the text and no item should be selected, so the typed text is put back
    // by hand.
    setCurrentIndex(-1);
    setEditText(typed);
}

QStringList PickListCombo::suggestions() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

void PickListCombo::showPopup()
{
    // The handler runs first so the list opens with the reloaded items.
    if (m_dropDown)
        m_dropDown();
    QComboBox::showPopup();
}

QValidator::State UpperCaseValidator::validate(QString& input, int&) const
{
    input = upperCaseCode(input);
    return Acceptable;
}

} // namespace vuziri
