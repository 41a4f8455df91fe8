/*
 * Lists the serial ports as radio buttons and, each time the dialog is shown, tries opening each
 * one through a SerialLink, enabling only those that open. The link is reparented to the dialog,
 * so the dialog deletes it. OK emits portChosen for the ticked button.
 */
#include "dialogs/portchooserdialog.h"

#include "link/serialportlink.h"
#include "ui_portchooserdialog.h"

#include <QCloseEvent>
#include <QRadioButton>

PortChooserDialog::PortChooserDialog(QWidget *parent)
    : PortChooserDialog(new SerialPortLink, parent)
{
}

PortChooserDialog::PortChooserDialog(SerialLink *link, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::PortChooserDialog)
    , m_link(link)
{
    // Reparenting hands the link to the dialog's QObject tree, so it is deleted with the dialog.
    m_link->setParent(this);
    init();
}

PortChooserDialog::~PortChooserDialog()
{
    delete m_ui;
}

void PortChooserDialog::init()
{
    m_ui->setupUi(this);
    setWindowTitle(tr("选择通讯串口"));
    // m_buttons is indexed by port number, so slot 0 stays null and slots 1 to ChooserPortCount
    // hold the form's radioButton_1 onward.
    for (int n = 1; n <= ChooserPortCount; ++n)
        m_buttons[n] = findChild<QRadioButton *>(QStringLiteral("radioButton_%1").arg(n));
}

QRadioButton *PortChooserDialog::portButton(int n) const
{
    return (n >= 1 && n <= ChooserPortCount) ? m_buttons[n] : nullptr;
}

void PortChooserDialog::retranslate()
{
    m_ui->retranslateUi(this);
    setWindowTitle(tr("选择通讯串口"));
}

void PortChooserDialog::probe()
{
    for (int n = 1; n <= ChooserPortCount; ++n) {
        QRadioButton *button = m_buttons[n];
        // Tell the user which device stands behind each number.
        const QString device = m_link->deviceOf(n);
        // The port is opened only to learn whether it can be, and is closed again right below.
        const bool opened = m_link->open(device).opened;
        button->setEnabled(opened);
        // m_autoSelected is set once and never cleared. Only the first port that opens, in the
        // dialog's whole life, is ticked for the user; later probes leave the check alone.
        if (opened && !m_autoSelected) {
            button->setChecked(true);
            m_autoSelected = true;
        }
        m_link->close();
        button->setToolTip(device.isEmpty() ? tr("无设备") : device);
    }
}

void PortChooserDialog::showEvent(QShowEvent *event)
{
    probe();
    QDialog::showEvent(event);
}

void PortChooserDialog::on_pushButton_clicked()
{
    int selected = 0;
    // A selected value of 0 means no button is ticked. OK then emits nothing but still closes.
    for (int n = ChooserPortCount; n >= 1; --n) {
        if (m_buttons[n]->isChecked()) {
            selected = n;
            break;
        }
    }
    if (selected != 0)
        emit portChosen(selected);
    accept();
}

void PortChooserDialog::on_pushButton_2_clicked()
{
    reject();
}

void PortChooserDialog::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event); // ends a running exec() as Cancel would
    event->accept();
}
