#pragma once

#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QStringList>

// What Qt alone costs for the main window: the same kinds of controls at the
// same boxes with the same captions and fonts, and the keyboard focus on the
// same control, but no data (field texts, list entries), pictures or logic
// (completers, handlers, panel fill). The blueprint is read from a real main
// window, so the floor follows the window as it changes.
struct WindowBlueprint
{
    enum class Kind { Label, LineEdit, PlainTextEdit, ComboBox, PushButton, StatusBar, Other };
    struct Control
    {
        Kind kind = Kind::Other;
        QRect box;
        QString caption; // labels and buttons
        QFont font;
        bool ownFont = false; // set on the control, not inherited
        Qt::Alignment alignment;
        bool wordWrap = false;
        bool hidden = false;
        bool editable = false; // a combo box that takes typing
        bool readOnly = false; // line and text edits
        Qt::ScrollBarPolicy vertical = Qt::ScrollBarAsNeeded;
        Qt::ScrollBarPolicy horizontal = Qt::ScrollBarAsNeeded;
    };

    Qt::WindowFlags flags;
    QSize clientSize;
    struct Menu
    {
        QString title;
        QStringList items;
    };
    QList<Menu> menus;
    QList<Control> controls;
    int focus = -1; // the control that takes the keyboard focus on opening

    static WindowBlueprint of(const QMainWindow &window);
    int count(Kind kind) const;
};

QMainWindow *createBareWindow(const WindowBlueprint &blueprint);
