#pragma once

#include <QComboBox>

// A name list that takes typed text for searching: a suggestion list shows
// every name containing the text, Enter selects an exact name, and Escape or
// leaving puts the selected name back. Reached from the keyboard, or as the
// window opens, its name is selected, so the first key starts a search.
//
// The search is attached on the first typed key, and the drop-down and the
// suggestion list are widened to the longest name when first opened: neither
// is needed at start-up, and measuring every name costs more than all the
// rest of the window's start-up work on the lists.
class NameList : public QComboBox
{
public:
    // The names come from a model the list does not own; several lists may
    // share one.
    explicit NameList(QAbstractItemModel *names, QWidget *parent = nullptr);

    void showPopup() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attachSearch();
    void fitPopups();
    void restore();
    void selectExactMatch();

    int m_fittedCount = -1; // the names measured for the popups' width
};
