#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "app/appresources.h"
#include "app/settingsfile.h"
#include "editors/numberedtable.h"
#include "image/tonelists.h"
#include "files/imagefile.h"
#include "image/charactersets.h"
#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRegExp>
#include <QRegExpValidator>

namespace {
const QString kSettingsFile = QStringLiteral("./SYS_CONFIG.ini");
const QString kEnglishFile = QStringLiteral("./english.qm");
const QString kWindowTitle = QStringLiteral("KQ83_V1.01");

const char *const kCellEditorStyle = "QLineEdit{border-width:0;border-style:outset}";

// Rows of the channel table, the FM table and the auto-dial table below their header row.
constexpr int kChannelRows = 128;
constexpr int kFmRows = 26;
constexpr int kAutoDialRows = 8;
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_ui(new Ui::MainWindow)
{
    // 1. Widget set, empty lists, empty password. (The radio link's engine joins here.)
    registerAppResources();
    m_imageList.clear();
    m_password.clear();

    // 2. All widgets with their Chinese texts; tab 1 current; handlers connected by name.
    m_ui->setupUi(this);

    // 3. The three numbered tables with Chinese headers, then an empty channel editor.
    setupTables();
    fillToneCombos();
    resetChannelEditor();

    // 4. The engine's completion signals and its progress display.
    connectRadioLink();

    // 5. and 6. Validators, length limits, disabled fields, cell editors of the tables.
    setupInputLimits();
    installTableCellEditors();

    // 7. Flags at rest, lists empty.
    m_fillingEditors = false;
    m_selectingTab = false;
    m_imageList.clear();

    // 8. Default image into the field value store.
    readImageSection(defaultImageFileName(), m_imageList);
    decodeImage(m_imageList, fieldStore());

    // 9. and 10. Defaults, then the settings file.
    m_language = QLatin1Char('c');
    m_password = defaultPassword();
    loadSettings();

    // 11. Interface language (the first run follows the system).
    applyStartLanguage();

    // 12. and 13. Editors from the store; lists empty again.
    fillEditorsFromStore();
    m_imageList.clear();

    // 14. Channel 1 (row 0 is the header row).
    m_ui->chMsgtableWidget->selectRow(1);
}

MainWindow::~MainWindow()
{
    delete m_ui;
}

void MainWindow::setupTables()
{
    QTableWidget *channels = m_ui->chMsgtableWidget;
    buildNumberedTable(channels, kChannelRows,
                       {QStringLiteral("接收频率[MHZ]"), QStringLiteral("信道名称")}, 1);
    channels->setEditTriggers(QAbstractItemView::NoEditTriggers);
    channels->setSelectionBehavior(QAbstractItemView::SelectRows);
    channels->setColumnWidth(0, 32);
    channels->setColumnWidth(1, 150);
    channels->horizontalHeader()->setStretchLastSection(true);
    channels->setRowHeight(0, 25);

    QTableWidget *fm = m_ui->radiotableWidget;
    buildNumberedTable(fm, kFmRows, {QStringLiteral("频率[MHZ]")}, 0);
    fm->setColumnWidth(0, 120);
    fm->horizontalHeader()->setStretchLastSection(true);

    QTableWidget *autoDial = m_ui->autoCalltableWidget;
    buildNumberedTable(autoDial, kAutoDialRows, {QStringLiteral("存储值")}, 1);
    autoDial->setSelectionBehavior(QAbstractItemView::SelectItems);
    autoDial->setRowHeight(0, 25);
    autoDial->setColumnWidth(0, 90);
    autoDial->horizontalHeader()->setStretchLastSection(true);
    // All eight memories stay in view without scrolling.
    int autoDialHeight = 2 * autoDial->frameWidth();
    for (int row = 0; row < autoDial->rowCount(); ++row) {
        if (row > 0)
            autoDial->setRowHeight(row, 25);
        autoDialHeight += autoDial->rowHeight(row);
    }
    autoDial->setFixedHeight(autoDialHeight);
    autoDial->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    setTableHeaders(false);
}

void MainWindow::fillToneCombos()
{
    // The tone texts are the same in both languages, so the lists are built once.
    for (QComboBox *combo : {m_ui->QTDQTdeccomboBox, m_ui->QTDQTcodecomboBox}) {
        combo->clear();
        combo->addItems(toneList());
    }
}

void MainWindow::setupInputLimits()
{
    auto *nameValidator = new QRegExpValidator(QRegExp(channelNamePattern(), Qt::CaseSensitive), this);
    m_ui->chNamelineEdit->setValidator(nameValidator);
    auto *bootValidator = new QRegExpValidator(QRegExp(bootMessagePattern(), Qt::CaseSensitive), this);
    m_ui->bootMsglineEdit->setValidator(bootValidator);

    m_ui->emiFrqlineEdit->setEnabled(false);
    m_ui->difStepemiFrqlineEdit->setEnabled(false);

    const std::pair<QLineEdit *, int> limits[] = {
        {m_ui->recFrqlineEdit, 9},       {m_ui->emiFrqlineEdit, 9},
        {m_ui->chNamelineEdit, 7},       {m_ui->bootMsglineEdit, 6},
        {m_ui->PPTIDstaCodelineEdit, 16}, {m_ui->PPTIDendCodelineEdit, 16},
        {m_ui->IDcodelineEdit, 3},       {m_ui->halCodelineEdit, 10},
        {m_ui->remCodelineEdit, 10},     {m_ui->AbandStalineEdit, 3},
        {m_ui->AbandEndlineEdit, 3},     {m_ui->BbandStalineEdit, 3},
        {m_ui->BbandEndlineEdit, 3},     {m_ui->difStepemiFrqlineEdit, 5},
    };
    for (const auto &limit : limits)
        limit.first->setMaxLength(limit.second);
}

void MainWindow::installTableCellEditors()
{
    // One borderless line edit in column 1 of every row below the header row.
    // The DTMF and FM editors connect their typing filters to these line edits.
    const std::pair<QTableWidget *, int> tables[] = {
        {m_ui->autoCalltableWidget, 16},
        {m_ui->radiotableWidget, 5},
    };
    for (const auto &table : tables) {
        for (int row = 1; row < table.first->rowCount(); ++row) {
            auto *edit = new QLineEdit;
            edit->setMaxLength(table.second);
            edit->setStyleSheet(QLatin1String(kCellEditorStyle));
            table.first->setCellWidget(row, 1, edit);
            if (table.first == m_ui->radiotableWidget) {
                connect(edit, &QLineEdit::textChanged, this, &MainWindow::slotRadioTabEditTextChang);
                connect(edit, &QLineEdit::editingFinished, this, &MainWindow::slotRadioTabEditFinish);
            } else {
                connect(edit, &QLineEdit::textChanged, this, &MainWindow::slotAutoCallTabEditTextChang);
            }
        }
    }
}

void MainWindow::loadSettings()
{
    AppSettings settings;
    settings.language = m_language;
    settings.password = m_password;
    settings.port = quint16(m_engine.compNum());
    if (!loadSettingsFile(kSettingsFile, settings)) {
        // The text carries both languages: the interface language is not known yet.
        QMessageBox::critical(this, QStringLiteral("读取配置Read configuration"),
                              QStringLiteral("配置文件丢失，恢复默认配置！\nThe configuration file is missing,\n"
                                             "restore the default configuration!"));
        return;
    }
    m_language = settings.language;
    m_password = settings.password;
    m_engine.slotSetCompNum(settings.port);
}

void MainWindow::saveSettings()
{
    AppSettings settings;
    settings.language = m_language;
    settings.password = m_password;
    // The engine's port: the preferred one, or after a transfer the port last tried.
    settings.port = quint16(m_engine.compNum());
    // A file that cannot be written is left as it was; quitting goes on all the same.
    saveSettingsFile(kSettingsFile, settings);
}

void MainWindow::applyStartLanguage()
{
    if (resolveStartLanguage(m_language, QLocale::system()) == QLatin1Char('E'))
        on_action_E_triggered();
    else
        on_action_C_triggered();
}

void MainWindow::on_action_C_triggered()
{
    m_english.remove();
    retextWindow();
    setTableHeaders(false);
    finishLanguageSwitch(QLatin1Char('c'));
}

void MainWindow::on_action_E_triggered()
{
    // Without "./english.qm" the source texts stay; the table headers are English all the same.
    m_english.install(kEnglishFile);
    retextWindow();
    setTableHeaders(true);
    finishLanguageSwitch(QLatin1Char('e'));
}

void MainWindow::retextWindow()
{
    // Re-texting changes only texts: option lists keep their entries and current indexes,
    // and editor contents (line edits, table cells, check boxes) are not touched, so the
    // values the user is editing survive a switch. The editor-fill flag keeps the editors'
    // handlers quiet meanwhile.
    const bool wasFilling = m_fillingEditors;
    m_fillingEditors = true;
    m_ui->retranslateUi(this);
    m_ui->prmMsglabel->clear();
    m_fillingEditors = wasFilling;
}

void MainWindow::setTableHeaders(bool english)
{
    const auto pick = [english](const char *chinese, const char *englishText) {
        return english ? QString::fromLatin1(englishText) : QString::fromUtf8(chinese);
    };
    setTableLabelText(m_ui->chMsgtableWidget, 0, 1, pick("接收频率[MHZ]", "RecFreq[MHZ]"));
    setTableLabelText(m_ui->chMsgtableWidget, 0, 2, pick("信道名称", "ChannelName"));
    setTableLabelText(m_ui->autoCalltableWidget, 0, 0, pick("存储器", "Memory"));
    setTableLabelText(m_ui->autoCalltableWidget, 0, 1, pick("存储值", "Value"));
    setTableLabelText(m_ui->radiotableWidget, 0, 0, pick("收音机信道", "RadioChannel"));
    setTableLabelText(m_ui->radiotableWidget, 0, 1, pick("频率[MHZ]", "Freq[MHZ]"));
    setTableLabelText(m_ui->radiotableWidget, 1, 0, pick("全频频率", "FullFreq"));
}

void MainWindow::finishLanguageSwitch(QChar letter)
{
    setLinkLanguage(letter);
    m_language = letter;
    setWindowTitle(kWindowTitle);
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

void MainWindow::on_action_Q_triggered()
{
    saveSettings();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    saveSettings();
    QCoreApplication::quit();
    event->accept();
}
