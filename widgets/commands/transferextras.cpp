/*
 * Keeps the fast-transfer choice in a per-user INI file and applies it to the engine at start and
 * on every toggle. Compare runs the read steps under the Compare kind. The blocks delivered for
 * that kind are held until the engine finishes. They are then turned into image lines and compared
 * with the editors' image taken when Compare started. Each comparison's dialog replaces the
 * previous one.
 */
#include "commands/transferextras.h"

#include "dialogs/comparedialog.h"
#include "link/radiocomparison.h"
#include "link/transferbuilder.h"
#include "link/transferengine.h"

#include <QAction>
#include <QSettings>
#include <QWidget>

#include <memory>

namespace {
// The per-user settings file (~/.config/kq83/kq83.ini on Linux), apart from SYS_CONFIG.ini.
std::unique_ptr<QSettings> userSettings()
{
    // A fresh QSettings on each call; in fastToggled it is destroyed at the end of the statement,
    // which writes the value out.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kq83"),
                                       QStringLiteral("kq83"));
}
} // namespace

TransferExtras::TransferExtras(TransferEngine *engine, QAction *fastAction, QAction *compareAction, QWidget *window,
                               ImageSource editorImage)
    : QObject(window), m_engine(engine), m_window(window), m_editorImage(std::move(editorImage))
{
    // The choice lives in the per-user settings, never in SYS_CONFIG.ini.
    const bool fast = userSettings()->value(fastSettingKey(), false).toBool();
    fastAction->setCheckable(true);
    fastAction->setChecked(fast);
    m_engine->setFastMode(fast);
    connect(fastAction, &QAction::toggled, this, &TransferExtras::fastToggled);
    connect(compareAction, &QAction::triggered, this, &TransferExtras::compare);
    connect(engine, &TransferEngine::blocksDelivered, this, [this](TransferKind kind, const QList<QString> &blocks) {
        if (kind == TransferKind::Compare)
            m_blocks = blocks;
    });
    connect(engine, &TransferEngine::finished, this, &TransferExtras::transferFinished);
}

QString TransferExtras::fastSettingKey()
{
    return QStringLiteral("transfer/fast");
}

CompareDialog *TransferExtras::compareDialog() const
{
    return m_dialog.data();
}

void TransferExtras::fastToggled(bool on)
{
    m_engine->setFastMode(on);
    userSettings()->setValue(fastSettingKey(), on);
}

void TransferExtras::compare()
{
    // A transfer under way is left untouched.
    if (m_engine->isBusy())
        return;
    // Taken before the read starts, so edits made during the read do not change what the radio is
    // compared with.
    m_expected = m_editorImage();
    // Blocks left from an earlier comparison cannot mix into this one.
    m_blocks.clear();
    m_engine->start({TransferKind::Compare, readSteps(), {}});
}

void TransferExtras::transferFinished(const TransferResult &result)
{
    // Read and Write also end through finished; only Compare is handled here.
    if (result.kind != TransferKind::Compare)
        return;
    // A failure is told by the transfer display with its reasons; nothing to compare.
    if (!result.ok())
        return;
    const ImageList radio = imageLinesFromBlocks(m_blocks);
    m_blocks.clear();
    // An open earlier dialog is closed, and removes itself through WA_DeleteOnClose, before the
    // new one takes its place.
    if (m_dialog)
        m_dialog->close();
    m_dialog = new CompareDialog(compareRadioWithImage(radio, m_expected), m_window);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog->show();
}
