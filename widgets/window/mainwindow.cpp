#include "window/mainwindow.h"
#include "ui_mainwindow.h"

#include "window/accessibility.h"
#include "window/appresources.h"
#include "window/documentediting.h"
#include "settings/qtdialogtranslation.h"
#include "settings/settingsfile.h"
#include "editors/channeltab.h"
#include "editors/dtmftab.h"
#include "editors/editortabs.h"
#include "editors/fmtab.h"
#include "editors/modeltab.h"
#include "editors/settingstab.h"
#include "dialogs/userquestions.h"
#include "commands/csvcommands.h"
#include "commands/filecommands.h"
#include "formats/fileproblem.h"
#include "formats/imagefile.h"
#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"
#include "commands/radiocommands.h"
#include "commands/transferextras.h"
#include "commands/printcommands.h"
#include "commands/radiobackupcommands.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>

namespace {
const QString kSettingsFile = QStringLiteral("./SYS_CONFIG.ini");
const QString kEnglishFile = QStringLiteral("./english.qm");
const QString kWindowTitle = QStringLiteral("KQ83_V1.01");
} // namespace

MainWindow::MainWindow(QWidget *parent, UserQuestions *questions)
    : QMainWindow(parent)
    , m_ui(new Ui::MainWindow)
    , m_ownQuestions(questions ? nullptr : new UserQuestions)
    , m_questions(questions ? questions : m_ownQuestions.get())
{
    // 1. Widget set, empty lists, empty password. (The radio link's engine joins here.)
    registerAppResources();
    m_imageList.clear();
    m_state.password.clear();

    // 2. All widgets with their Chinese texts; tab 1 current; handlers connected by name.
    //    Each tab builds its own form; the tabs, the store and the commands are wired here.
    m_ui->setupUi(this);
    // A language switch renames the options: every combo box fits its longest option each
    // time its options change, not only as they were when it was first shown.
    for (QComboBox *combo : findChildren<QComboBox *>())
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const TabSet tabs{m_ui->tab_5, m_ui->tab, m_ui->tab_4, m_ui->tab_3, m_ui->tab_6};
    m_editors = std::make_unique<EditorTabs>(this, tabs, m_state, fieldStore());
    tabs.model->setQuestions(m_questions);
    connect(tabs.model, &ModelTab::bandLimitsChanged, tabs.channels, &ChannelTab::showBandLimits);
    m_fileCommands = new FileCommands(*m_editors, *m_questions, this);
    m_csvCommands = new CsvCommands(*m_editors, *m_questions, this);
    // File menu Radio Backups…: the chosen backup opens after the unsaved-changes question.
    m_backupCommands = new RadioBackupCommands(this);
    connect(m_backupCommands, &RadioBackupCommands::backupChosen, this, [this](const QString &fileName) {
        if (m_editing->mayDiscardChanges())
            m_fileCommands->openImageFile(fileName);
    });

    // 3. The three numbered tables with Chinese headers, then an empty channel editor.
    tabs.channels->setUpTable();
    tabs.fm->setUpTable();
    tabs.dtmf->setUpTable();
    tabs.channels->clear();

    // 4. The engine's delivery of blocks and its progress display; Fast transfer and Compare
    //    with Radio, which compares the radio with the image a write would send.
    m_radioCommands = new RadioCommands(m_engine, *m_editors, this);
    RadioCommands *radio = m_radioCommands;
    new TransferExtras(&m_engine, m_ui->actionFastTransfer, m_ui->actionCompareRadio, this,
                       [radio] { return radio->editorImage(); });

    // 5. and 6. Validators, length limits, disabled fields, cell editors of the tables.
    tabs.channels->setUpInputLimits();
    tabs.settings->setUpInputLimits();
    tabs.dtmf->setUpInputLimits();
    tabs.model->setUpInputLimits();
    tabs.dtmf->installCellEditors();
    tabs.fm->installCellEditors();

    // 7. Flags at rest, lists empty.
    m_state.filling = false;
    m_selectingTab = false;
    m_imageList.clear();

    // 8. Default image into the field value store.
    readImageSection(defaultImageFileName(), m_imageList);
    decodeImage(m_imageList, fieldStore());

    // 9. and 10. Defaults, then the settings file.
    m_state.language = Language::Chinese;
    m_state.password = defaultPassword();
    loadSettings();

    // 11. Interface language (the first run follows the system).
    applyStartLanguage();

    // 12. and 13. Editors from the store; lists empty again.
    m_editors->showAllFromStore();
    m_imageList.clear();

    // 14. Channel 1 (row 0 is the header row).
    tabs.channels->selectRow(1);

    // File menu Print…, Print Preview and Export PDF.
    EditorTabs *editors = m_editors.get();
    new PrintCommands(this, [editors] {
        editors->commitPendingEntry();
        editors->storeAllIntoStore();
    });

    // 15. Names for screen readers, keyboard paths, spoken tables and transfers.
    installAccessibility(this, &m_engine);

    // Undo history, Edit menu, channel clipboard, Recent Files, file drops.
    setUpEditing();
}

MainWindow::~MainWindow()
{
    // The commands and tabs refer to each other; the tabs go with the widget set.
    delete m_ui;
}

TransferDisplay *MainWindow::transferDisplay() const
{
    return m_radioCommands->display();
}

void MainWindow::loadSettings()
{
    AppSettings settings;
    settings.language = m_state.language;
    settings.password = m_state.password;
    settings.port = quint16(m_engine.preferredPort());
    if (!loadSettingsFile(kSettingsFile, settings)) {
        // The text carries both languages: the interface language is not known yet.
        QMessageBox::critical(this, QStringLiteral("读取配置Read configuration"),
                              QStringLiteral("配置文件丢失，恢复默认配置！\nThe configuration file is missing,\n"
                                             "restore the default configuration!"));
        return;
    }
    m_state.language = settings.language;
    m_state.password = settings.password;
    m_engine.setPreferredPort(settings.port);
}

void MainWindow::saveSettings()
{
    AppSettings settings;
    settings.language = m_state.language;
    settings.password = m_state.password;
    // The engine's port: the preferred one, or after a transfer the port last tried.
    settings.port = quint16(m_engine.preferredPort());
    // A read-only folder holding a writable file is rewritten in place. A file that cannot be
    // written at all is left as it was and reported once; quitting goes on all the same.
    QString error;
    if (saveSettingsFile(kSettingsFile, settings, &error) || m_settingsProblemShown)
        return;
    m_settingsProblemShown = true;
    const QString name = QDir::toNativeSeparators(QFileInfo(kSettingsFile).absoluteFilePath());
    const QString reason = fileProblemReason(kSettingsFile, error, m_state.language);
    QMessageBox::warning(this, tr("设置"),
                         tr("无法保存设置文件“%1”：%2。\n所选的语言、密码和串口在下次启动时不会保留。").arg(name, reason));
}

void MainWindow::applyStartLanguage()
{
    if (resolveStartLanguage(m_state.language, QLocale::system()) == Language::English)
        on_action_E_triggered();
    else
        on_action_C_triggered();
}

void MainWindow::on_action_C_triggered()
{
    m_english.remove();
    setQtDialogsLanguage(Language::Chinese);
    retextWindow(Language::Chinese);
    finishLanguageSwitch(Language::Chinese);
}

void MainWindow::on_action_E_triggered()
{
    // Without "./english.qm" the source texts stay; the table headers are English all the same.
    m_english.install(kEnglishFile);
    setQtDialogsLanguage(Language::English);
    retextWindow(Language::English);
    finishLanguageSwitch(Language::English);
}

void MainWindow::retextWindow(Language language)
{
    // Re-texting changes only texts: option lists keep their entries and current indexes,
    // and editor contents (line edits, table cells, check boxes) are not touched, so the
    // values the user is editing survive a switch. The editor-fill flag keeps the editors'
    // handlers quiet meanwhile.
    const bool wasFilling = m_state.filling;
    m_state.filling = true;
    m_ui->retranslateUi(this);
    m_ui->tab_5->retranslate(language);
    m_ui->tab->retranslate(language);
    m_ui->tab_4->retranslate(language);
    m_ui->tab_3->retranslate(language);
    m_ui->tab_6->retranslate(language);
    m_state.filling = wasFilling;
}

void MainWindow::finishLanguageSwitch(Language language)
{
    // The transfer engine still takes the language as a letter.
    m_radioCommands->setLanguage(language == Language::English ? QLatin1Char('e') : QLatin1Char('c'));
    retextAccessibility(this);
    m_state.language = language;
    setWindowTitle(kWindowTitle);
    if (m_editing)
        m_editing->retranslate();
}

void MainWindow::on_action_triggered()
{
    if (m_selectingTab)
        return;
    m_selectingTab = true;
    const auto *source = qobject_cast<const QAction *>(sender());
    const QString wanted = source ? source->text() : m_ui->action->text();
    for (int i = 0; i < m_ui->tabWidget->count(); ++i) {
        if (m_ui->tabWidget->tabText(i) == wanted) {
            m_ui->tabWidget->setCurrentIndex(i);
            break;
        }
    }
    m_selectingTab = false;
}

void MainWindow::on_action_N_triggered()
{
    if (!m_editing->mayDiscardChanges())
        return;
    m_fileCommands->newImage();
}

void MainWindow::on_action_O_triggered()
{
    if (!m_editing->mayDiscardChanges())
        return;
    m_fileCommands->openImage();
}

void MainWindow::on_action_A_triggered()
{
    m_fileCommands->saveImageAs();
}

void MainWindow::on_actionImportChannels_triggered()
{
    m_csvCommands->importChannels();
}

void MainWindow::on_actionExportChannels_triggered()
{
    m_csvCommands->exportChannels();
}

void MainWindow::on_action_R_triggered()
{
    // A transfer under way is left alone without a question.
    if (!m_engine.isBusy() && !m_editing->mayDiscardChanges())
        return;
    m_radioCommands->read();
}

void MainWindow::on_action_W_triggered()
{
    m_radioCommands->write();
}

void MainWindow::on_action_P_triggered()
{
    m_radioCommands->choosePort();
}

void MainWindow::on_action_RadioBackups_triggered()
{
    m_backupCommands->showBackups();
}

void MainWindow::on_action_Q_triggered()
{
    if (!m_editing->mayDiscardChanges())
        return;
    saveSettings();
    endEventLoop();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_editing->mayDiscardChanges()) {
        event->ignore();
        return;
    }
    saveSettings();
    endEventLoop();
    event->accept();
}

void MainWindow::endEventLoop()
{
    // Only the event loop ends: QCoreApplication::quit() would close every window first, and
    // this one would ask about unsaved changes a second time.
    QCoreApplication::exit(0);
}
