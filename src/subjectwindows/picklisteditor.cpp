#include "subjectwindows/picklisteditor.h"

#include "platform/commandguard.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vuziri {

TVV_lista::TVV_lista(Prompter& prompter, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_prompter(prompter)
{
    setWindowTitle(QStringLiteral("Vizsgálatvezetők listájának módosítása"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    kesz = new QPushButton(QStringLiteral("Kész"), this);
    connect(kesz, &QPushButton::clicked, this, &TVV_lista::keszClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(kesz);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addLayout(buttons);
    resize(420, 360);
}

void TVV_lista::openList(const ListKey& key)
{
    if (key == m_listKey && isVisible()) {
        raise();
        activateWindow();
        return;
    }
    if (!saveShownList())
        return;
    QStringList lines;
    if (!runGuarded(m_prompter, [&] { lines = readPickList(key); }))
        return;
    m_listKey = key;
    setWindowTitle(PickListCaption(key));
    showLines(lines);
    show();
    raise();
    activateWindow();
}

QStringList TVV_lista::typedLines() const
{
    return Memo1->toPlainText().split(QLatin1Char('\n'));
}

void TVV_lista::keszClick()
{
    if (saveShownList())
        hide();
}

void TVV_lista::closeEvent(QCloseEvent* event)
{
    FormClose(event);
}

void TVV_lista::FormClose(QCloseEvent* event)
{
    if (saveShownList())
        event->accept();
    else
        event->ignore();
}

void TVV_lista::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TVV_lista::saveShownList()
{
    if (m_listKey.isEmpty() || !isVisible())
        return true;
    QStringList saved;
    if (!runGuarded(m_prompter, [&] { saved = writePickList(m_listKey, typedLines()); }))
        return false;
    showLines(saved);
    return true;
}

void TVV_lista::showLines(const QStringList& lines)
{
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

} // namespace vuziri
