#include "BareWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>

WindowBlueprint WindowBlueprint::of(const QMainWindow &window)
{
    WindowBlueprint b;
    b.flags = window.windowFlags();
    const QWidget *client = window.centralWidget();
    b.clientSize = client->size();
    for (const QAction *action : window.menuBar()->actions()) {
        Menu menu{action->text(), {}};
        if (action->menu())
            for (const QAction *item : action->menu()->actions())
                menu.items.append(item->text());
        b.menus.append(menu);
    }

    // Direct children only: the parts a control makes for itself (an
    // editable list's text box, scroll bars) come with the control.
    const QWidget *focused = window.focusWidget();
    for (QWidget *w : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (focused && (w == focused || w->isAncestorOf(focused)))
            b.focus = int(b.controls.size());
        Control c;
        c.box = w->geometry();
        c.hidden = w->isHidden();
        c.ownFont = w->testAttribute(Qt::WA_SetFont);
        c.font = w->font();
        if (auto *list = qobject_cast<QComboBox *>(w)) {
            c.kind = Kind::ComboBox;
            c.editable = list->isEditable();
        } else if (auto *text = qobject_cast<QPlainTextEdit *>(w)) {
            c.kind = Kind::PlainTextEdit;
            c.readOnly = text->isReadOnly();
            c.vertical = text->verticalScrollBarPolicy();
            c.horizontal = text->horizontalScrollBarPolicy();
        } else if (auto *line = qobject_cast<QLineEdit *>(w)) {
            c.kind = Kind::LineEdit;
            c.readOnly = line->isReadOnly();
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            c.kind = Kind::PushButton;
            c.caption = button->text();
        } else if (qobject_cast<QStatusBar *>(w)) {
            c.kind = Kind::StatusBar;
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            c.kind = Kind::Label;
            if (label->pixmap().isNull()) {
                c.caption = label->text();
                c.alignment = label->alignment();
                c.wordWrap = label->wordWrap();
            }
        }
        b.controls.append(c);
    }
    return b;
}

int WindowBlueprint::count(Kind kind) const
{
    return int(std::count_if(controls.begin(), controls.end(), [kind](const Control &c) { return c.kind == kind; }));
}

namespace {

QWidget *createControl(const WindowBlueprint::Control &c, QWidget *client)
{
    using Kind = WindowBlueprint::Kind;
    switch (c.kind) {
    case Kind::Label: {
        auto *label = new QLabel(c.caption, client);
        label->setAlignment(c.alignment);
        label->setWordWrap(c.wordWrap);
        return label;
    }
    case Kind::LineEdit: {
        auto *line = new QLineEdit(client);
        line->setReadOnly(c.readOnly);
        return line;
    }
    case Kind::PlainTextEdit: {
        auto *text = new QPlainTextEdit(client);
        text->setReadOnly(c.readOnly);
        text->setVerticalScrollBarPolicy(c.vertical);
        text->setHorizontalScrollBarPolicy(c.horizontal);
        return text;
    }
    case Kind::ComboBox: {
        auto *list = new QComboBox(client);
        list->setEditable(c.editable);
        return list;
    }
    case Kind::PushButton: return new QPushButton(c.caption, client);
    case Kind::StatusBar: {
        auto *bar = new QStatusBar(client);
        bar->setSizeGripEnabled(false);
        return bar;
    }
    case Kind::Other: break;
    }
    return new QWidget(client);
}

} // namespace

QMainWindow *createBareWindow(const WindowBlueprint &blueprint)
{
    auto *window = new QMainWindow(nullptr, blueprint.flags);
    auto *client = new QWidget(window);
    client->setFixedSize(blueprint.clientSize);
    window->setCentralWidget(client);
    for (qsizetype i = 0; i < blueprint.controls.size(); ++i) {
        const WindowBlueprint::Control &c = blueprint.controls[i];
        QWidget *w = createControl(c, client);
        if (c.ownFont)
            w->setFont(c.font);
        w->setGeometry(c.box);
        if (c.hidden)
            w->hide();
        if (i == blueprint.focus)
            w->setFocus();
    }
    for (const WindowBlueprint::Menu &m : blueprint.menus) {
        QMenu *menu = window->menuBar()->addMenu(m.title);
        for (const QString &item : m.items)
            menu->addAction(item);
    }
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return window;
}
