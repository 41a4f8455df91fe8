// The window opens and saves the YAML form: Save As to a .yaml name writes what kq83-cli decode
// writes, Open of it gives back the same image, a file with an error is reported with its line
// and changes nothing; the Save As dialog offers the YAML type after the image type.
#include "editingtestsupport.h"

#include "formats/imagefile.h"
#include "formats/yamlimage.h"
#include "image/fieldvaluestore.h"
#include "image/imagesave.h"

#include <QFileDialog>

namespace {
ImageList imageLines(const QString &fileName)
{
    ImageList lines;
    readImageSection(fileName, lines);
    return lines;
}
} // namespace

class TestYamlWindow : public QObject
{
    Q_OBJECT

private slots:
    void saveAsYamlAndOpenIt()
    {
        EditingFixture f;
        const QByteArray image = f.saveAs(QStringLiteral("fixture.ini"));
        const QByteArray yaml = f.saveAs(QStringLiteral("fixture.yaml"));
        const ImageList saved = imageForSave(imageLines(kFixtureImage), imageLines(QStringLiteral(KQ83_DEFAULT_IMAGE)));
        QCOMPARE(yaml, yamlFromSavedImage(saved));

        // Something else in the editors, then the YAML file: Save As writes the fixture's bytes again.
        f.action("action_N")->trigger();
        QVERIFY(f.saveAs(QStringLiteral("new.ini")) != image);
        f.window->openAnswers = QStringList{f.path(QStringLiteral("fixture.yaml"))};
        f.action("action_O")->trigger();
        QCOMPARE(f.saveAs(QStringLiteral("again.ini")), image);
        QCOMPARE(f.window->windowFilePath(), f.path(QStringLiteral("again.ini")));
    }

    void yamlWithAnErrorChangesNothing()
    {
        EditingFixture f;
        const QByteArray before = f.saveAs(QStringLiteral("before.ini"));
        QFile bad(f.path(QStringLiteral("bad.yaml")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("channels:\n  2:\n    power: Huge\n    rx: 145.5\n");
        bad.close();

        ModalAnswerer answerer;
        f.window->openAnswers = QStringList{bad.fileName()};
        f.action("action_O")->trigger();
        QCOMPARE(answerer.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
        // The interface is Chinese: the line, the key path and the allowed words stay as the file has them.
        const QString problem = QStringLiteral("bad.yaml:3:12: channels.2.power：“Huge”不是以下之一：Low, Middle, High");
        QVERIFY2(answerer.texts.value(0).contains(problem), qPrintable(answerer.texts.value(0)));
        QCOMPARE(f.saveAs(QStringLiteral("after.ini")), before);
    }

    // The real dialog: the image type first and chosen, the YAML type after it; a name given
    // under the YAML type gets .yaml.
    void saveDialogOffersYamlSecond()
    {
        WorkFolder folder;
        QStringList filters;
        QString chosenFilter;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answer.stop();
            filters = dialog->nameFilters();
            chosenFilter = dialog->selectedNameFilter();
            dialog->selectNameFilter(QStringLiteral("*.yaml"));
            dialog->selectFile(folder.filePath(QStringLiteral("radio")));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        answer.start(20);
        const QString name = UserQuestions().askSaveFileName(nullptr);
        QCOMPARE(filters, (QStringList{"*.ini", "*.yaml"}));
        QCOMPARE(chosenFilter, QStringLiteral("*.ini"));
        QCOMPARE(name, folder.filePath(QStringLiteral("radio.yaml")));
    }
};

QTEST_MAIN(TestYamlWindow)
#include "tst_yamlwindow.moc"
