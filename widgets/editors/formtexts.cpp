/*
 * Puts texts from the core tables onto a tab's form, finding each target widget by object name
 * among the page's children. The function settings, field labels and value words are each looked
 * up by name; a name the page lacks is skipped, so one call suits every tab. Option lists go
 * through showOptions, which fills an empty box without signals and otherwise renames the entries
 * in place. Label-like widgets go through showText, which picks the setter by widget type.
 */
#include "editors/formtexts.h"

#include "image/fieldlabels.h"
#include "image/settingstable.h"
#include "image/valuewords.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QWidget>

namespace {
using ValueWords::List;

// The option lists and buttons of the tabs that show value words.
struct WordList
{
    const char *combo;
    List list;
};
const WordList kWordLists[] = {
    {"emiPowcomboBox", List::Power},
    {"emiTonecomboBox", List::PttId},
    {"grCallCodecomboBox", List::GroupCall},
};

struct WordButton
{
    const char *button;
    // Index into the OffsetDirection word list for the button's text.
    int direction; // offset direction as stored
};
const WordButton kOffsetButtons[] = {
    {"noDifFrqradioButton", 0},
    {"negDifFrqradioButton", 1},
    {"posDifFrqradioButton", 2},
};

template <typename T>
T *child(QWidget *page, const char *name)
{
    // findChild searches the whole child tree by object name and returns null when there is no
    // match; every caller checks for that.
    return page->findChild<T *>(QLatin1String(name));
}

// Fills an empty list quietly (the form's own lists were filled before its handlers were
// connected); renames the options of a filled one, keeping its current index.
void showOptions(QComboBox *combo, const QStringList &options)
{
    if (combo->count() == 0) {
        const QSignalBlocker quiet(combo);
        combo->addItems(options);
        return;
    }
    // Bounded by both sizes, so a list longer or shorter than the box renames only the entries
    // both have and adds or removes none.
    for (int i = 0; i < options.size() && i < combo->count(); ++i)
        combo->setItemText(i, options.at(i));
}

// A label, a check box or a group box showing a text.
void showText(QWidget *widget, const QString &text)
{
    // Any other widget type is left unchanged.
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
        group->setTitle(text);
}

void applySettings(QWidget *page)
{
    for (int i = 0; i < Settings::Count; ++i) {
        const Settings::Setting &setting = Settings::setting(i);
        QWidget *editor = child<QWidget>(page, setting.widget);
        if (!editor)
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            showOptions(combo, Settings::options(i));
        // A setting whose label is a separate widget gets its text there; otherwise the editor
        // itself, such as a check box, shows the label.
        showText(setting.labelWidget ? child<QWidget>(page, setting.labelWidget) : editor, Settings::label(i));
    }
    for (const Settings::Group &group : Settings::tabGroups()) {
        if (auto *box = child<QGroupBox>(page, group.groupBox))
            box->setTitle(Settings::groupTitle(group));
    }
}

void applyFieldLabels(QWidget *page)
{
    for (const FieldLabels::Shown &shown : FieldLabels::shownOnForms()) {
        if (QWidget *widget = child<QWidget>(page, shown.widget))
            showText(widget, FieldLabels::text(shown.label));
    }
}

void applyValueWords(QWidget *page)
{
    for (const WordList &words : kWordLists) {
        if (auto *combo = child<QComboBox>(page, words.combo))
            showOptions(combo, ValueWords::words(words.list));
    }
    for (const WordButton &button : kOffsetButtons) {
        if (auto *radio = child<QAbstractButton>(page, button.button))
            radio->setText(ValueWords::word(List::OffsetDirection, button.direction));
    }
}
} // namespace

// The three steps touch only the widgets each one finds by name on this page.
void applyFormTexts(QWidget *page)
{
    applySettings(page);
    applyFieldLabels(page);
    applyValueWords(page);
}
