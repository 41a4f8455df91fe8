/*
 * A windowed Qt test program for an object that has no test slots.
 */
#include <QtTest>
class TestYamlWindow : public QObject { Q_OBJECT };
QTEST_MAIN(TestYamlWindow)
#include "tst_yamlwindow.moc"
