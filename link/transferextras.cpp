#include "link/transferextras.h"

#include "link/comparedialog.h"
#include "link/protocolsteps.h"
#include "link/radiocomparison.h"
#include "link/rwfrq.h"
#include "link/transferbuilder.h"

#include <QAction>
#include <QSettings>
#include <QWidget>

#include <memory>

namespace {
// The per-user settings file (~/.config/kq83/kq83.ini on Linux), apart from SYS_CONFIG.ini.
std::unique_ptr<QSettings> userSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kq83"),
                                       QStringLiteral("kq83"));
}
} // namespace

TransferExtras::TransferExtras(RWfrq *engine, QAction *fastAction, QAction *compareAction, QWidget *window,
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
    connect(engine, &RWfrq::sigFinishRWF, this, [this](QList<QString> &blocks) {
        if (m_comparing)
            m_blocks = blocks;
    });
    connect(engine, &RWfrq::sigTransferEnded, this, &TransferExtras::transferEnded);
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
    if (m_engine->rwMode() != 0)
        return;
    m_expected = m_editorImage();
    m_blocks.clear();
    // Set before the start: an engine that finds no port ends at once.
    m_comparing = true;
    if (!startTransfer(*m_engine, readSteps(), TransferKind::Compare))
        m_comparing = false;
}

void TransferExtras::transferEnded(const TransferResult &result)
{
    if (!m_comparing)
        return;
    m_comparing = false;
    // A failure is told by the transfer display with its reasons; nothing to compare.
    if (!result.ok())
        return;
    const ImageList radio = imageLinesFromBlocks(m_blocks);
    m_blocks.clear();
    if (m_dialog)
        m_dialog->close();
    m_dialog = new CompareDialog(compareRadioWithImage(radio, m_expected), m_window);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog->show();
}
