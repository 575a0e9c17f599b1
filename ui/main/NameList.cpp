#include "NameList.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>

#include <algorithm>

NameList::NameList(QAbstractItemModel *names, QWidget *parent)
    : QComboBox(parent)
{
    setModel(names); // before the text box and completer, which take it up
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    // Every name is one line in one font, so one measured row sizes them all;
    // otherwise each font change (printing swaps the face twice) measures
    // all the names again.
    if (auto *view = qobject_cast<QListView *>(this->view()))
        view->setUniformItemSizes(true);
    // No completer until the user types: while one is attached, every change
    // of selection makes it filter all the names again. The editable list
    // comes with one of its own; a search completer replaces it on the first
    // key.
    delete completer();
    // Keys and focus reach the list or its text box depending on the path in.
    installEventFilter(this);
    lineEdit()->installEventFilter(this);
}

void NameList::showPopup()
{
    fitPopups();
    QComboBox::showPopup();
}

void NameList::attachSearch()
{
    if (completer())
        return;
    auto *search = new QCompleter(model(), this);
    search->setFilterMode(Qt::MatchContains);
    search->setCaseSensitivity(Qt::CaseInsensitive);
    search->setCompletionMode(QCompleter::PopupCompletion);
    search->setMaxVisibleItems(15);
    setCompleter(search);
    m_fittedCount = -1; // its suggestion list is as yet unsized
}

void NameList::fitPopups()
{
    if (m_fittedCount == count())
        return;
    m_fittedCount = count();
    // Plain text metrics: asking the view sizes every item through its delegate.
    QAbstractItemView *list = view();
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    const int width = widest + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width() + 16;
    list->setMinimumWidth(width);
    if (QCompleter *search = completer())
        search->popup()->setMinimumWidth(width);
}

bool NameList::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn: {
        // Arriving by any way but a click (the window opening, a shortcut,
        // Tab), the name is selected, so typing searches from scratch.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (watched == this && reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
            lineEdit()->selectAll();
        break;
    }
    case QEvent::FocusOut:
        // The suggestion list taking the keyboard is still part of typing.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            restore();
        break;
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress: // a middle-button paste
    case QEvent::Drop:
        attachSearch();
        fitPopups(); // text put in opens the suggestion list
        break;
    case QEvent::KeyPress: {
        attachSearch();
        fitPopups();
        auto *key = static_cast<QKeyEvent *>(event);
        const bool popupOpen = completer()->popup()->isVisible();
        if (key->key() == Qt::Key_Escape && !popupOpen) {
            restore();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !popupOpen) {
            selectExactMatch();
            return true;
        }
        break;
    }
    default: break;
    }
    return QComboBox::eventFilter(watched, event);
}

void NameList::restore()
{
    const QString name = itemText(currentIndex());
    if (lineEdit() && lineEdit()->text() != name) {
        lineEdit()->setText(name);
        lineEdit()->setCursorPosition(0);
    }
}

void NameList::selectExactMatch()
{
    const int index = findText(lineEdit()->text(), Qt::MatchFixedString);
    if (index >= 0)
        setCurrentIndex(index);
    restore();
}
