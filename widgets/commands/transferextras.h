#pragma once
// Two Program menu commands beside Read and Write: the checkable fast transfer, remembered in
// the per-user settings file, and Compare with Radio, which reads the radio through the
// window's engine and lists where it differs from the editors without changing any of them.

#include "image/imageline.h"

#include <QObject>
#include <QPointer>
#include <functional>

class CompareDialog;
class QAction;
class QWidget;
class TransferEngine;
struct TransferResult;

class TransferExtras : public QObject
{
    Q_OBJECT

public:
    // The image a write would send now, built without changing any editor.
    using ImageSource = std::function<ImageList()>;

    // Attaches the two actions to the engine; the window parents the dialogs and this object.
    TransferExtras(TransferEngine *engine, QAction *fastAction, QAction *compareAction, QWidget *window,
                   ImageSource editorImage);

    // The per-user settings key of the fast transfer.
    static QString fastSettingKey();

    // The dialog of the last comparison while it is open, for tests.
    CompareDialog *compareDialog() const;

private:
    void fastToggled(bool on);
    void compare();
    void transferFinished(const TransferResult &result);

    TransferEngine *m_engine;
    QWidget *m_window;
    ImageSource m_editorImage;
    ImageList m_expected;     // the editors' image at the start of the comparison
    QList<QString> m_blocks;
    QPointer<CompareDialog> m_dialog;
};
