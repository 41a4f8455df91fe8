/*
 * installAccessibility sets up the combo box support, names, table sentences and keyboard access,
 * and re-applies the names whenever a band limit field changes. retextAccessibility re-applies the
 * names and table sentences and retexts the transfer announcer.
 */
#include "window/accessibility.h"

#include "window/keyboardaccess.h"
#include "editors/accessiblecombobox.h"
#include "editors/accessiblenames.h"
#include "editors/tableannouncer.h"
#include "dialogs/transferannouncer.h"

#include <QLineEdit>
#include <QMainWindow>

void installAccessibility(QMainWindow *window, TransferEngine *engine)
{
    installAccessibleComboBox(window);
    retextAccessibility(window);
    new KeyboardAccess(window, engine);
    // The frequency fields' descriptions give the band limits, which the model tab can change.
    for (const char *name : {"AchStalineEdit", "AchEndlineEdit", "BchStalineEdit", "BchEndlineEdit"}) {
        // Missing fields are skipped. Each text change re-applies the names of the whole window.
        if (auto *edit = window->findChild<QLineEdit *>(QLatin1String(name)))
            QObject::connect(edit, &QLineEdit::textChanged, window, [window] { applyAccessibleNames(window); });
    }
}

void retextAccessibility(QWidget *window)
{
    applyAccessibleNames(window);
    announceTables(window);
    // Only the first transfer announcer found is retexted; when there is none, nothing more is
    // done.
    if (auto *announcer = window->findChild<TransferAnnouncer *>())
        announcer->retext();
}
