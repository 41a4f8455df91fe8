/*
 * Builds the Fill Channels form from the core's tone and power tables and its defaults. It then
 * turns the form's fields into a ChannelFill::Request, and checks that request before OK closes
 * the dialog. tryAccept() stands in for the button box's accept. It asks ChannelFill::plan() about
 * the request and keeps the dialog open only for a start frequency outside the bands. The band
 * limits are copied in at construction for that check.
 */
#include "dialogs/filldialog.h"
#include "ui_filldialog.h"

#include "editors/announcements.h"
#include "editors/typingfilter.h"
#include "image/channelfieldnames.h"
#include "image/fieldlabels.h"
#include "image/tonelists.h"
#include "image/valuewords.h"

#include <QLocale>
#include <QPushButton>

namespace {
using Field = ChannelFieldNames::Field;

// The count the form offers when it opens; the user can change it.
constexpr int kDefaultCount = 16;
constexpr int kFrequencyLength = 9; // as the channel editor's frequency fields
constexpr int kPatternLength = 12;
const QString kDefaultPattern = QStringLiteral("CH{n}");
} // namespace

FillDialog::FillDialog(int firstChannel, const QString &startFrequency, const BandLimits &bands, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::FillDialog)
    , m_bands(bands)
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("fillDialog"));
    for (QComboBox *combo : {m_ui->rxToneComboBox, m_ui->txToneComboBox})
        combo->addItems(toneList());
    m_ui->powerComboBox->addItems(ValueWords::words(ValueWords::List::Power));
    m_ui->bandwidthComboBox->addItems({ValueWords::bandwidth(false), ValueWords::bandwidth(true)});
    // Starts the power choice at whatever a default-built Request holds, so an untouched form asks
    // for the core's default power.
    m_ui->powerComboBox->setCurrentIndex(ChannelFill::Request().power);
    // Runs after the combo boxes are filled, and it names the labels before reading them back as
    // the fields' accessible names.
    nameFields();

    m_ui->firstChannelSpinBox->setValue(firstChannel);
    m_ui->countSpinBox->setValue(kDefaultCount);
    m_ui->startFrequencyLineEdit->setMaxLength(kFrequencyLength);
    m_ui->startFrequencyLineEdit->setText(startFrequency);
    // Typed like the frequencies beside it: a point before the decimals, whatever the locale.
    m_ui->stepSpinBox->setLocale(QLocale::c());
    m_ui->namePatternLineEdit->setMaxLength(kPatternLength);
    m_ui->namePatternLineEdit->setText(kDefaultPattern);
    m_ui->problemLabel->hide();

    // Each edit filters the text at once. The frequency keeps only digits and the point, and the
    // pattern keeps only the characters ChannelFill accepts.
    connect(m_ui->startFrequencyLineEdit, &QLineEdit::textChanged, this,
            [this] { applyTypingFilter(m_ui->startFrequencyLineEdit, QStringLiteral("0123456789.")); });
    connect(m_ui->namePatternLineEdit, &QLineEdit::textChanged, this,
            [this] { applyTypingFilter(m_ui->namePatternLineEdit, ChannelFill::patternCharacters()); });
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &FillDialog::tryAccept);
}

FillDialog::~FillDialog()
{
    delete m_ui;
}

void FillDialog::nameFields()
{
    // These labels take their texts from the core's field names; they must be set before the loop
    // below copies label texts into accessible names.
    m_ui->rxToneLabel->setText(ChannelFieldNames::name(Field::ReceiveTone));
    m_ui->txToneLabel->setText(ChannelFieldNames::name(Field::TransmitTone));
    m_ui->powerLabel->setText(ChannelFieldNames::name(Field::Power));
    m_ui->bandwidthLabel->setText(ChannelFieldNames::name(Field::Bandwidth));
    // Each field is named by its label, without the unit, which its description gives.
    for (QLabel *label : findChildren<QLabel *>()) {
        // Only labels with a buddy name a field; the other labels are skipped.
        if (QWidget *field = label->buddy())
            field->setAccessibleName(FieldLabels::nameFromLabel(label->text()));
    }
    m_ui->startFrequencyLineEdit->setAccessibleDescription(tr("兆赫，在频段范围内；按信道步进取整"));
    m_ui->stepSpinBox->setAccessibleDescription(tr("千赫，每个后续信道加上的频率"));
    m_ui->namePatternLineEdit->setAccessibleDescription(m_ui->patternHintLabel->text());
}

ChannelFill::Request FillDialog::request() const
{
    ChannelFill::Request request;
    request.firstChannel = m_ui->firstChannelSpinBox->value();
    request.count = m_ui->countSpinBox->value();
    request.startFrequency = m_ui->startFrequencyLineEdit->text();
    request.stepKHz = m_ui->stepSpinBox->value();
    request.namePattern = m_ui->namePatternLineEdit->text();
    request.rxTone = m_ui->rxToneComboBox->currentText();
    request.txTone = m_ui->txToneComboBox->currentText();
    // The power index is passed through as it stands, so the combo's order must follow the order
    // of the Power word list it was filled from.
    request.power = m_ui->powerComboBox->currentIndex();
    // Index 1 is the second item added above, bandwidth(true), so a selection there means narrow.
    request.narrow = m_ui->bandwidthComboBox->currentIndex() == 1;
    return request;
}

void FillDialog::tryAccept()
{
    // Only a start frequency outside the bands holds the dialog. Any other way plan() stops still
    // accepts, and the caller deals with it.
    if (ChannelFill::plan(request(), m_bands).stop != ChannelFill::Stop::StartOutOfBand) {
        accept();
        return;
    }
    // The dialog stays with what was typed; the reason is shown and told to a screen reader.
    const QString problem = tr("起始频率不在频段范围内（%1–%2 或 %3–%4 兆赫）。")
                                .arg(m_bands.aStart)
                                .arg(m_bands.aEnd)
                                .arg(m_bands.bStart)
                                .arg(m_bands.bEnd);
    m_ui->problemLabel->setText(problem);
    m_ui->problemLabel->show();
    announce(m_ui->problemLabel, problem);
    // Focus goes back to the offending field with its text selected, so typing replaces it
    // straight away.
    m_ui->startFrequencyLineEdit->setFocus(Qt::OtherFocusReason);
    m_ui->startFrequencyLineEdit->selectAll();
}
