/*
 * Lets the user pick one of ports 1..15 for the serial link. On the first paint after each
 * showing, probe opens and closes every port through the link, enables only the buttons whose open
 * succeeded and sets each button's tooltip to the device name. OK emits sigComp with the checked
 * port and accepts, while Cancel and close reject. The link is reparented to the dialog and is
 * destroyed with it.
 */
#include "link/chiocecmps.h"

#include "link/mycomp.h"
#include "ui_chiocecmps.h"

#include <QCloseEvent>
#include <QRadioButton>

ChioceCmps::ChioceCmps(QWidget *parent)
    : ChioceCmps(new MyComp, parent)
{
}

ChioceCmps::ChioceCmps(SerialLink *link, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::ChioceCmps)
    , m_link(link)
{
    m_link->setParent(this);
    init();
}

ChioceCmps::~ChioceCmps()
{
    delete m_ui;
}

void ChioceCmps::init()
{
    m_ui->setupUi(this);
    setWindowTitle(QStringLiteral("选择通讯串口"));
    // Buttons are indexed by port number and slot 0 stays null, so portButton and the loops use
    // 1..PortCount.
    for (int n = 1; n <= PortCount; ++n)
        m_buttons[n] = findChild<QRadioButton *>(QStringLiteral("radioButton_%1").arg(n));
}

QRadioButton *ChioceCmps::portButton(int n) const
{
    return (n >= 1 && n <= PortCount) ? m_buttons[n] : nullptr;
}

void ChioceCmps::retranslate(char language)
{
    m_ui->retranslateUi(this);
    m_language = language;
    if (language == 'e' || language == 'E')
        setWindowTitle(QStringLiteral("Select Serial Port"));
    else if (language == 'c' || language == 'C')
        setWindowTitle(QStringLiteral("选择通讯串口"));
}

void ChioceCmps::probe()
{
    const bool english = m_language == 'e' || m_language == 'E';
    for (int n = 1; n <= PortCount; ++n) {
        QRadioButton *button = m_buttons[n];
        const bool opened = m_link->comp_open(n);
        button->setEnabled(opened);
        // Only the first probe in the dialog's life checks a port for the user, since nothing
        // resets m_autoSelected; later showings keep the previous choice.
        if (opened && !m_autoSelected) {
            button->setChecked(true);
            m_autoSelected = true;
        }
        m_link->comp_close();
        // Tell the user which device stands behind each number.
        const QString device = m_link->portName(n);
        if (device.isEmpty())
            button->setToolTip(english ? QStringLiteral("No device") : QStringLiteral("无设备"));
        else
            button->setToolTip(device);
    }
    m_probed = true;
}

void ChioceCmps::showEvent(QShowEvent *event)
{
    m_probed = false;
    QDialog::showEvent(event);
}

void ChioceCmps::paintEvent(QPaintEvent *event)
{
    if (!m_probed)
        probe();
    QDialog::paintEvent(event);
    event->accept();
}

void ChioceCmps::on_pushButton_clicked()
{
    m_selectedPort = 0;
    // The scan starts from the top, so the highest checked port wins. With none checked, no signal
    // is sent, yet the dialog still accepts.
    for (int n = PortCount; n >= 1; --n) {
        if (m_buttons[n]->isChecked()) {
            m_selectedPort = n;
            break;
        }
    }
    if (m_selectedPort != 0)
        emit sigComp(m_selectedPort);
    accept();
}

void ChioceCmps::on_pushButton_2_clicked()
{
    reject();
}

void ChioceCmps::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event); // ends a running exec() as Cancel would
    event->accept();
}
